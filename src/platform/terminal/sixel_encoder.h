#pragma once

#include <string>

#include "platform/terminal/terminal_picture.h"

// The image as one sixel graphic (a DCS string), drawn by the terminal at its
// cursor: a colour register for each PC palette colour the image uses, set to
// that colour (in the percentages sixel takes), and every pixel painted, so
// nothing of what was under it shows through. Drawn `left` pixels right of and
// `top` pixels below the graphic's own corner, the pixels before them are left
// as they are: so a graphic drawn from the screen's corner is placed.
std::string sixelOf(const IndexedImage& image, int left = 0, int top = 0);
