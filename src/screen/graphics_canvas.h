#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screen/adapter.h"
#include "screen/canvas_geometry.h"
#include "screen/display_mode.h"
#include "screen/screen_fault.h"

// What one drawCircle may change from the defaults; angles in radians. The
// members have initialisers so that a caller may name only some of them.
struct CircleOptions {
  std::optional<float> start = std::nullopt;
  std::optional<float> end = std::nullopt;
  std::optional<float> aspect = std::nullopt;
  std::optional<int> color = std::nullopt;
};

// The graphics side of the Screen: a picture in the adapter's mode (two
// colours or sixteen; its size and font in its ModeFacts), a viewport that
// clips all drawing, a world window mapped onto it with y growing upward, and
// the last point. Failing operations throw ScreenFault.
class GraphicsCanvas {
 public:
  // Switches to the mode of `adapter`: black picture, no viewport, no window, the
  // last point in the centre. Nothing changes when that mode is already set.
  void setMode(AdapterKind adapter);
  // Leaves the graphics modes (the text mode is set).
  void leave();
  bool active() const { return adapter_.has_value(); }

  // What the mode set holds; only while one is.
  AdapterKind adapter() const { return *adapter_; }
  const ModeFacts& facts() const { return factsOf(displayModeOf(*adapter_)); }
  int width() const { return facts().width(); }
  int height() const { return facts().height(); }
  int cellHeight() const { return facts().cellHeight; }
  int textColor() const { return facts().textColor; }
  const Font& font() const { return facts().font(); }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // palette indices
  std::uint8_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width() + x]; }

  // The corners in either order.
  void setViewport(Viewport area, std::optional<int> border = std::nullopt);
  void setWorldWindow(WorldRect window);
  Viewport viewport() const;                 // the whole screen when none is set
  PixelPoint map(double x, double y) const;  // world (or relative pixel) to screen pixel
  PixelPoint lastPoint() const { return last_; }

  void plot(float x, float y, std::optional<int> color = std::nullopt);
  void drawLine(float x1, float y1, float x2, float y2, std::optional<int> color = std::nullopt);
  void drawLineBy(float x, float y, float dx, float dy, std::optional<int> color = std::nullopt);
  void lineTo(float x, float y, std::optional<int> color = std::nullopt);
  void drawBox(float x1, float y1, float x2, float y2, std::optional<int> color = std::nullopt);
  void drawCircle(float x, float y, float radius, const CircleOptions& options = {});

  // Clears of the graphics modes. clearActive and clearViewport return true
  // when they cleared the whole screen (no viewport set): the text cursor then
  // goes home. clearWhole always clears everything.
  bool clearActive();
  bool clearViewport() { return clearActive(); }
  void clearWhole();

  // The text layer: a character cell (row, column from 1) replaced by its glyph
  // in the text colour on colour 0, and the scroll of text rows 1-24 by one cell.
  void drawGlyph(int row, int column, std::uint8_t code);
  void scrollTextRows();

 private:
  void requireMode() const;
  std::uint8_t ink(std::optional<int> color) const;
  void setPixel(int x, int y, std::uint8_t value) { pixels_[static_cast<std::size_t>(y) * width() + x] = value; }
  void segment(PixelPoint from, PixelPoint to, std::uint8_t value);
  void fill(const Viewport& area);
  void rescale();
  Viewport wholePicture() const { return Viewport{0, 0, width() - 1, height() - 1}; }

  std::optional<AdapterKind> adapter_;
  std::vector<std::uint8_t> pixels_;
  std::optional<Viewport> viewport_;
  std::optional<WorldRect> window_;  // ordered
  // Pixels per world unit across and up while a world window is set.
  double pixelsPerUnitX_ = 1.0, pixelsPerUnitY_ = 1.0;
  PixelPoint last_;
};
