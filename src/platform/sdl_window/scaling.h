#pragma once

#include "platform/pixel_geometry.h"

// How the native picture of a mode is fitted into the window. Sizes are in
// drawable pixels (what the renderer draws into, not window points), so the
// picture stays sharp on HiDPI displays.

// The picture fills the largest 4:3 area of the window, centred on black, so
// that circles drawn with the modes' aspects look round. When that area holds a
// whole number of native lines the picture is copied nearest-neighbour;
// otherwise it is first enlarged nearest-neighbour by whole factors to at least
// the area's size and then filtered linearly down to it, which keeps every
// native pixel visible and the edges as sharp as the size allows.
struct Scaling {
  DrawablePixelRect area;
  int prescaleX = 1;  // whole factors of the nearest-neighbour enlargement
  int prescaleY = 1;
  bool linearFinish = false;
  friend bool operator==(const Scaling&, const Scaling&) = default;
};

Scaling scalingFor(DrawablePixelSize drawable, PixelSize native);

// A rectangle of native pixels where it lands in the area; a rectangle that
// is not empty keeps at least one pixel each way.
DrawablePixelRect inArea(PixelRect native, PixelSize nativeSize, DrawablePixelRect area);
