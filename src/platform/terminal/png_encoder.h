#pragma once

#include <string>

#include "platform/terminal/terminal_picture.h"

// The image as the bytes of a PNG file: four-bit palette indices into the PC
// palette, compressed hard (rows repeated by an enlargement cost next to
// nothing).
std::string pngOf(const IndexedImage& image);
