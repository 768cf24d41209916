#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "screen/canvas_geometry.h"

// The Bresenham line from `from` to `to`, both end pixels included: plot(x, y)
// is called for each of its pixels that lies inside `clip` (corners inclusive).
//
// The line is walked along its major axis in the increasing direction, so a
// line and its reverse hit the same pixels. At step i the minor offset is
// i * rise / length rounded to the nearest whole number, a half going back
// towards the start. That offset has a closed form, so the walk starts at the
// first step that reaches the clip rectangle: a clipped line hits exactly the
// pixels of the unclipped line that lie inside, and a far-off end point costs
// no more steps than the width of the rectangle.
template <typename Plot>
void traceLine(PixelPoint from, PixelPoint to, const Viewport& clip, Plot&& plot) {
  std::int64_t dx = std::int64_t{to.x} - from.x;
  std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  if (xMajor ? dx < 0 : dy < 0) {
    std::swap(from, to);
    dx = -dx;
    dy = -dy;
  }
  const std::int64_t length = xMajor ? dx : dy;
  const std::int64_t drift = xMajor ? dy : dx;
  const std::int64_t rise = std::llabs(drift);
  const std::int64_t minorStep = drift < 0 ? -1 : 1;
  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  const std::int64_t clipLow = xMajor ? clip.x1 : clip.y1;
  const std::int64_t clipHigh = xMajor ? clip.x2 : clip.y2;

  const auto inside = [&](std::int64_t x, std::int64_t y) {
    return x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
  };
  const auto visit = [&](std::int64_t major, std::int64_t minor) {
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    if (inside(x, y)) plot(static_cast<int>(x), static_cast<int>(y));
  };

  if (length == 0) {
    visit(majorStart, minorStart);
    return;
  }
  const std::int64_t first = std::max<std::int64_t>(0, clipLow - majorStart);
  const std::int64_t last = std::min<std::int64_t>(length, clipHigh - majorStart);
  if (first > last) return;

  // offset / remainder is (2 * i * rise + length - 1) / (2 * length) at step i.
  const std::int64_t twiceLength = 2 * length;
  const std::int64_t numerator = 2 * first * rise + length - 1;
  std::int64_t offset = numerator / twiceLength;
  std::int64_t remainder = numerator % twiceLength;
  for (std::int64_t i = first; i <= last; ++i) {
    visit(majorStart + i, minorStart + minorStep * offset);
    remainder += 2 * rise;
    if (remainder >= twiceLength) {
      remainder -= twiceLength;
      ++offset;
    }
  }
}
