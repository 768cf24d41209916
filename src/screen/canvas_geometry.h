#pragma once

#include <utility>

// A pixel of the graphics canvas, x rightward and y downward from the top
// left corner.
struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};

// Inclusive on both corners, in physical pixels of the screen.
struct Viewport {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  // Where the last point goes after the viewport is set or cleared.
  PixelPoint centre() const { return {x1 + (x2 - x1 + 1) / 2, y1 + (y2 - y1 + 1) / 2}; }
  friend bool operator==(Viewport, Viewport) = default;
};

// A rectangle of the world, in the program's single precision.
struct WorldRect {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(WorldRect, WorldRect) = default;
};

// `rect` with each pair of corners swapped where the first is larger (a NaN
// stays where it is), for the calls that take the corners in either order.
template <typename Rect>
Rect ordered(Rect rect) {
  if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
  if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
  return rect;
}
