#pragma once

#include <algorithm>
#include <string>

#include "platform/headless/snapshot.h"
#include "screen/graphics_canvas.h"

inline int pictureWidth(const GraphicsCanvas& canvas) { return canvas.width(); }
inline int pictureHeight(const GraphicsCanvas& canvas) { return canvas.height(); }
inline int pictureWidth(const Snapshot& snapshot) { return snapshot.width(); }
inline int pictureHeight(const Snapshot& snapshot) { return snapshot.height(); }

// A region of a picture (a canvas or a snapshot) drawn as
// text, one line per pixel row, each line after a line end: '#' for a lit pixel
// and '.' for colour 0. Pixels outside the picture are shown as ' '.
template <typename Picture>
std::string pixelArt(const Picture& picture, int x1, int y1, int x2, int y2) {
  std::string art;
  for (int y = y1; y <= y2; ++y) {
    art += '\n';
    for (int x = x1; x <= x2; ++x) {
      const bool onPicture = x >= 0 && y >= 0 && x < pictureWidth(picture) && y < pictureHeight(picture);
      art += !onPicture ? ' ' : picture.pixel(x, y) != 0 ? '#' : '.';
    }
  }
  return art;
}

// The smallest rectangle holding every lit pixel.
struct LitExtent {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  friend bool operator==(const LitExtent&, const LitExtent&) = default;
};

template <typename Picture>
LitExtent litExtent(const Picture& picture) {
  LitExtent extent{pictureWidth(picture), pictureHeight(picture), -1, -1};
  for (int y = 0; y < pictureHeight(picture); ++y)
    for (int x = 0; x < pictureWidth(picture); ++x)
      if (picture.pixel(x, y) != 0) {
        extent.left = std::min(extent.left, x);
        extent.right = std::max(extent.right, x);
        extent.top = std::min(extent.top, y);
        extent.bottom = std::max(extent.bottom, y);
      }
  if (extent.right < 0) return LitExtent{};
  return extent;
}

template <typename Picture>
int litCount(const Picture& picture) {
  int count = 0;
  for (int y = 0; y < pictureHeight(picture); ++y)
    for (int x = 0; x < pictureWidth(picture); ++x) count += picture.pixel(x, y) != 0;
  return count;
}
