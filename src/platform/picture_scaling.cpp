/*
 * Resizes a picture by averaging areas. The source cells and weights for each target column and
 * row are worked out once, and each target pixel then combines one column span with one row span.
 * Because the two directions are independent, no table for every pixel is needed.
 */
#include "platform/picture_scaling.h"

#include <algorithm>
#include <cmath>

namespace {

// For each target index, the source cells it covers and how much of each.
struct Span {
  int first;
  std::vector<double> weights;
};

std::vector<Span> spans(int sourceSize, int targetSize) {
  std::vector<Span> result(static_cast<std::size_t>(targetSize));
  // From 3 source cells to 2 targets the step is 1.5: target 0 takes cell 0 with weight 2/3 and
  // cell 1 with 1/3, and target 1 takes cell 1 with 1/3 and cell 2 with 2/3.
  const double step = static_cast<double>(sourceSize) / targetSize;
  for (int t = 0; t < targetSize; ++t) {
    const double from = t * step;
    const double to = from + step;
    Span& span = result[static_cast<std::size_t>(t)];
    span.first = static_cast<int>(std::floor(from));
    // The test against sourceSize keeps a rounding error in `to` from reaching past the last
    // source cell.
    for (int s = span.first; s < sourceSize && s < to; ++s) {
      const double covered = std::min<double>(to, s + 1) - std::max<double>(from, s);
      span.weights.push_back(covered / step);
    }
  }
  return result;
}

}  // namespace

Picture resample(const Picture& source, int width, int height) {
  Picture target;
  target.width = width;
  target.height = height;
  target.pixels.resize(static_cast<std::size_t>(width) * height);
  const std::vector<Span> across = spans(source.width, width);
  const std::vector<Span> down = spans(source.height, height);
  for (int y = 0; y < height; ++y) {
    const Span& rows = down[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const Span& columns = across[static_cast<std::size_t>(x)];
      double r = 0, g = 0, b = 0;
      for (std::size_t j = 0; j < rows.weights.size(); ++j) {
        for (std::size_t i = 0; i < columns.weights.size(); ++i) {
          // The share of the area is the product of the two shares, and over a target pixel these
          // add up to about 1, so the sums are already averages.
          const double w = rows.weights[j] * columns.weights[i];
          const Rgb p = source.at(columns.first + static_cast<int>(i), rows.first + static_cast<int>(j));
          r += w * p.r;
          g += w * p.g;
          b += w * p.b;
        }
      }
      auto channel = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      target.pixels[static_cast<std::size_t>(y) * width + x] = Rgb{channel(r), channel(g), channel(b)};
    }
  }
  return target;
}
