#pragma once

#include "screen/rectangles.h"

// The largest 4:3 rectangle in `size`, centred: where a PC screen shows with
// the shape its circles were drawn for.
PixelRect fourByThreeIn(PixelSize size);
