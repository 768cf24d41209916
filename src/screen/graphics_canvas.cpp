#include "screen/graphics_canvas.h"

#include "screen/font.h"

// Placeholder: modes and the text layer only, until the drawing primitives land.
void GraphicsCanvas::setMode(AdapterKind kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  pixels_.assign(static_cast<std::size_t>(640 * height()), 0);
  viewport_.reset();
  window_.reset();
  last_ = {320, height() / 2};
}
void GraphicsCanvas::leave() {
  kind_.reset();
  pixels_.clear();
}
int GraphicsCanvas::height() const { return kind_ == AdapterKind::Cga ? 200 : 350; }
int GraphicsCanvas::cellHeight() const { return kind_ == AdapterKind::Cga ? 8 : 14; }
int GraphicsCanvas::textColor() const { return kind_ == AdapterKind::Cga ? 1 : 15; }
const Font& GraphicsCanvas::font() const { return kind_ == AdapterKind::Cga ? cgaFont() : egaFont(); }
void GraphicsCanvas::setViewport(int x1, int y1, int x2, int y2, std::optional<int>) { viewport_ = Viewport{x1, y1, x2, y2}; }
void GraphicsCanvas::setWorldWindow(float x1, float y1, float x2, float y2) { window_ = Window{x1, y1, x2, y2}; }
Viewport GraphicsCanvas::viewport() const { return viewport_.value_or(Viewport{0, 0, 639, height() - 1}); }
PixelPoint GraphicsCanvas::map(double, double) const { return last_; }
void GraphicsCanvas::plot(float, float, std::optional<int>) {}
void GraphicsCanvas::drawLine(float, float, float, float, std::optional<int>) {}
void GraphicsCanvas::drawLineBy(float, float, float, float, std::optional<int>) {}
void GraphicsCanvas::lineTo(float, float, std::optional<int>) {}
void GraphicsCanvas::drawBox(float, float, float, float, std::optional<int>) {}
void GraphicsCanvas::drawCircle(float, float, float, const CircleOptions&) {}
bool GraphicsCanvas::clearActive() {
  if (viewport_) return false;
  clearWhole();
  return true;
}
void GraphicsCanvas::clearWhole() { pixels_.assign(pixels_.size(), 0); }
void GraphicsCanvas::drawGlyph(int row, int column, std::uint8_t code) {
  const Font& f = font();
  const std::uint8_t ink = kind_ == AdapterKind::Cga ? 15 : 15;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < 8; ++x)
      pixels_[static_cast<std::size_t>((row - 1) * f.height + y) * 640 + (column - 1) * 8 + x] = f.lit(code, x, y) ? ink : 0;
}
void GraphicsCanvas::scrollTextRows() {}
