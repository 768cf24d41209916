#pragma once

#include "platform/picture.h"
#include "platform/sdl_window/scaling.h"
#include "screen/frame.h"

// The text cursor in native pixels of the frame's mode: an underline of two
// scan lines near the bottom of its cell, or the lower half of the cell while
// insert mode is on. Empty when the cursor is hidden.
PixelRect cursorShape(const Frame& frame);

// Draws the cursor into the picture in the ink of its cell: the cell's
// foreground in the text mode, white in the graphics modes.
void drawCursor(const Frame& frame, Picture& picture);
