#pragma once

#include "platform/pixel_geometry.h"
#include "screen/color.h"
#include "screen/frame.h"

// The text cursor in native pixels of the frame's mode: an underline of two
// scan lines near the bottom of its cell, or the lower half of the cell while
// insert mode is on. Empty when the cursor is hidden.
PixelRect cursorShape(const Frame& frame);

// The cursor's colour: the foreground of its cell in the text mode, white in
// the graphics modes, whose text is always drawn in white.
Rgb cursorInk(const Frame& frame);
