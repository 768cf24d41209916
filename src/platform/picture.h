#pragma once

#include <vector>

#include "screen/color.h"
#include "screen/frame.h"

// A frame as RGB pixels at the native resolution of its mode: 720x400 for the
// text mode in the 9x16 font, 640x200 or 640x350 for the graphics modes.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row-major

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The text cursor is not part of the picture; a backend that shows one draws
// it itself.
Picture renderPicture(const Frame& frame);
void renderPicture(const Frame& frame, Picture& into);
