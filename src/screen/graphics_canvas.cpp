#include "screen/graphics_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "screen/circle_raster.h"
#include "screen/font.h"
#include "screen/line_raster.h"
#include "screen/rectangles.h"

namespace {

constexpr const char* kIllegalFunctionCall = "Illegal function call";
constexpr const char* kOverflow = "Overflow";

// Pixel coordinates are kept within this distance of the screen, far beyond
// any picture, so that a point mapped from a huge world value stays a whole
// number the line walk can do exact arithmetic with.
constexpr double kFarPixel = 1 << 29;
// A circle's radius in pixels may not exceed the 16-bit pixel range.
constexpr double kMaxRadius = 32767;
// Angles are given in single precision; the full turn is its single-precision
// value, so that a caller's own 2 * pi is accepted.
constexpr float kFullTurn = static_cast<float>(2 * std::numbers::pi);

// The nearest whole number, a half going to the even neighbour.
double nearest(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

int toPixel(double value) {
  if (!(value >= -kFarPixel)) return static_cast<int>(-kFarPixel);  // also NaN
  if (value > kFarPixel) return static_cast<int>(kFarPixel);
  return static_cast<int>(nearest(value));
}

// The angle of a circle offset (y upward), from 0 to the full turn.
float angleOf(int x, int y) {
  double angle = std::atan2(static_cast<double>(y), static_cast<double>(x));
  if (angle < 0) angle += 2 * std::numbers::pi;
  return static_cast<float>(angle);
}

// The counter-clockwise arc from `start` to `end`, through 0 when start > end.
struct Arc {
  float start;
  float end;

  bool contains(float angle) const {
    if (start > end) return angle >= start || angle <= end;
    if (angle == 0 && end >= kFullTurn) return true;
    return angle >= start && angle <= end;
  }
};

}  // namespace

// --- Modes --------------------------------------------------------------------

void GraphicsCanvas::setMode(AdapterKind adapter) {
  if (adapter_ == adapter) return;
  adapter_ = adapter;
  pixels_.assign(static_cast<std::size_t>(width() * height()), 0);
  viewport_.reset();
  window_.reset();
  pixelsPerUnitX_ = pixelsPerUnitY_ = 1.0;
  last_ = wholePicture().centre();
}

// Nothing of the graphics mode outlives it: the text mode after any lesson
// is the text mode of the start.
void GraphicsCanvas::leave() { *this = GraphicsCanvas{}; }

void GraphicsCanvas::requireMode() const {
  if (!adapter_) throw ScreenFault{kIllegalFunctionCall};
}

// The two-colour mode shows every non-zero colour as white, which the frame
// holds as palette index 15; the sixteen-colour mode takes numbers above 15 as
// 15 and, likewise, numbers below 0 as 0.
std::uint8_t GraphicsCanvas::ink(std::optional<int> color) const {
  const int number = color.value_or(textColor());
  if (adapter_ == AdapterKind::Cga) return number == 0 ? 0 : 15;
  return static_cast<std::uint8_t>(std::clamp(number, 0, 15));
}

// --- Viewport, window and the mapping ------------------------------------------

void GraphicsCanvas::setViewport(Viewport given, std::optional<int> border) {
  requireMode();
  const Viewport area = ordered(given);
  const Viewport screen = wholePicture();
  if (area.x1 == area.x2 || area.y1 == area.y2 || !screen.contains(area.x1, area.y1) ||
      !screen.contains(area.x2, area.y2))
    throw ScreenFault{kIllegalFunctionCall};
  viewport_ = area;
  if (border) {
    const std::uint8_t value = ink(border);
    const PixelPoint corners[] = {
        {area.x1 - 1, area.y1 - 1}, {area.x2 + 1, area.y1 - 1}, {area.x2 + 1, area.y2 + 1}, {area.x1 - 1, area.y2 + 1}};
    for (int side = 0; side < 4; ++side)
      traceLine(corners[side], corners[(side + 1) % 4], screen, [&](int x, int y) { setPixel(x, y, value); });
  }
  last_ = area.centre();
  rescale();
}

void GraphicsCanvas::setWorldWindow(WorldRect given) {
  requireMode();
  const WorldRect window = ordered(given);
  if (window.x1 == window.x2 || window.y1 == window.y2) throw ScreenFault{kIllegalFunctionCall};
  window_ = window;
  rescale();
}

void GraphicsCanvas::rescale() {
  if (!window_) return;
  const Viewport area = viewport();
  // In double precision, as the mapping that uses them.
  pixelsPerUnitX_ = (area.x2 - area.x1) / (double{window_->x2} - window_->x1);
  pixelsPerUnitY_ = (area.y2 - area.y1) / (double{window_->y2} - window_->y1);
}

Viewport GraphicsCanvas::viewport() const { return viewport_.value_or(wholePicture()); }

PixelPoint GraphicsCanvas::map(double x, double y) const {
  const Viewport area = viewport();
  if (!window_) return {toPixel(area.x1 + nearest(x)), toPixel(area.y1 + nearest(y))};
  return {toPixel(area.x1 + nearest((x - window_->x1) * pixelsPerUnitX_)),
          toPixel(area.y1 + nearest((window_->y2 - y) * pixelsPerUnitY_))};
}

// --- Points, lines and boxes -----------------------------------------------------

void GraphicsCanvas::segment(PixelPoint from, PixelPoint to, std::uint8_t value) {
  traceLine(from, to, viewport(), [&](int x, int y) { setPixel(x, y, value); });
}

void GraphicsCanvas::plot(float x, float y, std::optional<int> color) {
  requireMode();
  last_ = map(x, y);
  if (viewport().contains(last_.x, last_.y)) setPixel(last_.x, last_.y, ink(color));
}

void GraphicsCanvas::drawLine(float x1, float y1, float x2, float y2, std::optional<int> color) {
  requireMode();
  const PixelPoint from = map(x1, y1);
  last_ = map(x2, y2);
  segment(from, last_, ink(color));
}

void GraphicsCanvas::drawLineBy(float x, float y, float dx, float dy, std::optional<int> color) {
  requireMode();
  const PixelPoint from = map(x, y);
  last_ = map(double{x} + dx, double{y} + dy);
  segment(from, last_, ink(color));
}

void GraphicsCanvas::lineTo(float x, float y, std::optional<int> color) {
  requireMode();
  const PixelPoint from = last_;
  last_ = map(x, y);
  segment(from, last_, ink(color));
}

void GraphicsCanvas::drawBox(float x1, float y1, float x2, float y2, std::optional<int> color) {
  requireMode();
  const PixelPoint a = map(x1, y1);
  const PixelPoint b = map(x2, y2);
  const std::uint8_t value = ink(color);
  segment(a, {b.x, a.y}, value);
  segment({b.x, a.y}, b, value);
  segment(b, {a.x, b.y}, value);
  segment({a.x, b.y}, a, value);
  last_ = b;
}

// --- Circles, arcs and ellipses --------------------------------------------------

void GraphicsCanvas::drawCircle(float x, float y, float radius, const CircleOptions& options) {
  requireMode();
  if (!(radius >= 0)) throw ScreenFault{kIllegalFunctionCall};
  for (const std::optional<float>& angle : {options.start, options.end})
    if (angle && !(std::fabs(*angle) <= kFullTurn)) throw ScreenFault{kIllegalFunctionCall};
  const double pixels = window_ ? nearest(radius * pixelsPerUnitX_) : nearest(radius);
  if (!(pixels <= kMaxRadius)) throw ScreenFault{kOverflow};
  const int r = static_cast<int>(pixels);

  // An aspect below 0 draws the same ellipse as its size.
  const float defaultAspect = static_cast<float>(facts().circleAspect()) / 256;
  const double aspect = std::fabs(double{options.aspect.value_or(defaultAspect)});
  if (std::isnan(aspect)) throw ScreenFault{kIllegalFunctionCall};
  const CircleAspect squeeze = aspect <= 1 ? CircleAspect{static_cast<int>(nearest(aspect * 256)), true}
                                           : CircleAspect{static_cast<int>(nearest(256 / aspect)), false};

  const PixelPoint centre = map(x, y);
  last_ = centre;
  const std::uint8_t value = ink(options.color);
  const Viewport area = viewport();
  const auto put = [&](int dx, int dy) {
    const int px = centre.x + squeeze.horizontal(dx);
    const int py = centre.y - squeeze.vertical(dy);
    if (area.contains(px, py)) setPixel(px, py, value);
  };

  if (!options.start && !options.end) {
    traceCircle(r, put);
    return;
  }
  const float start = options.start.value_or(0.0f);
  const float end = options.end.value_or(kFullTurn);
  const Arc arc{std::fabs(start), std::fabs(end)};
  // A traced point belongs to the arc by its angle on the round circle, before
  // the aspect squeezes it: with the mode's own aspect that is the angle the
  // user sees on a 4:3 screen.
  traceCircle(r, [&](int dx, int dy) {
    if (arc.contains(angleOf(dx, dy))) put(dx, dy);
  });
  // A negative angle also draws the radius to that end of the arc.
  for (float angle : {start, end}) {
    if (!(angle < 0)) continue;
    const double a = -double{angle};
    const int dx = static_cast<int>(nearest(r * std::cos(a)));
    const int dy = static_cast<int>(nearest(r * std::sin(a)));
    segment(centre, {centre.x + squeeze.horizontal(dx), centre.y - squeeze.vertical(dy)}, value);
  }
}

// --- Clears ------------------------------------------------------------------------

void GraphicsCanvas::fill(const Viewport& area) {
  for (int y = area.y1; y <= area.y2; ++y)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width() + area.x1, area.x2 - area.x1 + 1, 0);
}

bool GraphicsCanvas::clearActive() {
  requireMode();
  fill(viewport());
  last_ = viewport().centre();
  return !viewport_;
}

void GraphicsCanvas::clearWhole() {
  requireMode();
  fill(wholePicture());
  last_ = viewport().centre();
}

// --- The text layer ------------------------------------------------------------------

void GraphicsCanvas::drawGlyph(int row, int column, std::uint8_t code) {
  const Font& glyphs = font();
  const std::uint8_t value = ink(std::nullopt);
  const ModeFacts& mode = facts();
  const PixelRect cell = pixelsOfCells({row, column, 1, 1}, {mode.cellWidth, mode.cellHeight});
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) setPixel(cell.x + x, cell.y + y, glyphs.lit(code, x, y) ? value : 0);
}

void GraphicsCanvas::scrollTextRows() {
  const std::size_t cell = static_cast<std::size_t>(cellHeight()) * width();
  const auto printArea = pixels_.begin() + static_cast<std::ptrdiff_t>((kRows - 1) * cell);
  std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(cell), printArea, pixels_.begin());
  std::fill(printArea - static_cast<std::ptrdiff_t>(cell), printArea, 0);
}
