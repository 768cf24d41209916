#pragma once

#include <string>

#include "platform/terminal/terminal_picture.h"

// The image as the bytes of a PNG file of the fewest bits a pixel needs: a
// palette of just the PC colours it uses, in 1, 2 or 4 bits a pixel (a
// two-colour page takes one), rows unfiltered and compressed hard (the rows an
// enlargement repeats cost next to nothing).
std::string palettePngOf(const IndexedImage& image);
