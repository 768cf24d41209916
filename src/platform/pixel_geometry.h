#pragma once

// Sizes and rectangles in pixels, of a picture or of what a renderer draws
// into.
struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Left and top edges inclusive, width and height in pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest 4:3 rectangle in `size`, centred: where a PC screen shows with
// the shape its circles were drawn for.
PixelRect fourByThreeIn(PixelSize size);
