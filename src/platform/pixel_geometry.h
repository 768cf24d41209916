#pragma once

#include "screen/display_mode.h"
#include "screen/rectangles.h"

// A terminal's own pixels, in which its cells and the pictures drawn over them
// are counted.
struct TerminalPixels {};
using TerminalPixelSize = PixelSizeIn<TerminalPixels>;
using TerminalPixelRect = PixelRectIn<TerminalPixels>;

// The pixels a window's renderer draws into: on a HiDPI display more than the
// window's points.
struct DrawablePixels {};
using DrawablePixelSize = PixelSizeIn<DrawablePixels>;
using DrawablePixelRect = PixelRectIn<DrawablePixels>;

// The largest rectangle of the screen's shape (kScreenAspect, 4:3) in `size`,
// centred: where a PC screen shows with the shape its circles were drawn for.
template <typename Space>
constexpr PixelRectIn<Space> fourByThreeIn(PixelSizeIn<Space> size) {
  PixelRectIn<Space> area;
  if (size.width * kScreenAspect.down >= size.height * kScreenAspect.across) {
    area.height = size.height;
    area.width = kScreenAspect.widthFor(size.height);
  } else {
    area.width = size.width;
    area.height = kScreenAspect.heightFor(size.width);
  }
  area.x = (size.width - area.width) / 2;
  area.y = (size.height - area.height) / 2;
  return area;
}
