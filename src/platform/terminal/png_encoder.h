#pragma once

#include <string>

#include "platform/terminal/terminal_picture.h"

// The image as the bytes of a PNG file: four-bit palette indices into the PC
// palette (the rows an enlargement repeats cost next to nothing).
std::string pngOf(const IndexedImage& image);
