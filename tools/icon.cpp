// Draws the program's icon with its own canvas: a regular hexagon inscribed in
// a circle with one radius, as the polygon plotter shows it, yellow and light
// cyan on the blue of the program's pages; written as square PNG files.
//
//   axiomatica-icon OUTPUT_DIR [SIZE...]   writes axiomatica-SIZE.png for each size,
//                                          by default 16, 24, 32, 48, 64, 128 and 256

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "screen/screen.h"

namespace {

// On a 4:3 screen the 640x350 picture's pixels are 480/350 times taller than
// wide, so this viewport of 300x219 pixels is a square there.
constexpr Viewport kSquare = {170, 65, 469, 283};
constexpr double kPixelHeight = 480.0 / 350.0;  // an Ega pixel's height over its width on the screen
constexpr int kDefaultSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kLargestSize = 4096;

Picture drawFigure() {
  HeadlessPlatform platform({});
  Screen screen(platform);
  screen.setGraphicsMode(AdapterKind::Ega);
  screen.setWorldWindow(-100, -100, 100, 100);
  screen.setViewport(kSquare.x1, kSquare.y1, kSquare.x2, kSquare.y2);
  screen.drawCircle(0, 0, 88, CircleOptions{.start = {}, .end = {}, .aspect = {}, .color = color::kLightCyan});
  constexpr double kPi = 3.14159265358979;
  for (int corner = 0; corner <= 6; ++corner) {
    const float x = static_cast<float>(88 * std::cos(corner * kPi / 3));
    const float y = static_cast<float>(88 * std::sin(corner * kPi / 3));
    if (corner == 0) {
      screen.plot(x, y, color::kYellow);
    } else {
      screen.lineTo(x, y, color::kYellow);
    }
  }
  screen.drawLine(0, 0, 88, 0, color::kYellow);
  Picture whole = renderPicture(screen.frame());
  Picture square;
  square.width = kSquare.x2 - kSquare.x1 + 1;
  square.height = kSquare.y2 - kSquare.y1 + 1;
  for (int y = kSquare.y1; y <= kSquare.y2; ++y)
    for (int x = kSquare.x1; x <= kSquare.x2; ++x) square.pixels.push_back(whole.at(x, y));
  return square;
}

// The figure's lines thickened to `radius` pixels around each lit pixel (as
// wide as tall on the screen), so that a large icon's lines are bold rather
// than hairlines.
Picture thicken(const Picture& figure, int radius) {
  const int radiusY = static_cast<int>(std::lround(radius / kPixelHeight));
  Picture bold = figure;
  const Rgb black = kPalette[color::kBlack];
  for (int y = 0; y < figure.height; ++y) {
    for (int x = 0; x < figure.width; ++x) {
      const Rgb ink = figure.at(x, y);
      if (ink == black) continue;
      for (int dy = -radiusY; dy <= radiusY; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          const int bx = x + dx, by = y + dy;
          const double ex = radius ? static_cast<double>(dx) / radius : 0,
                       ey = radiusY ? static_cast<double>(dy) / radiusY : 0;
          if (ex * ex + ey * ey > 1 || bx < 0 || by < 0 || bx >= figure.width || by >= figure.height) continue;
          bold.pixels[static_cast<std::size_t>(by) * figure.width + bx] = ink;
        }
    }
  }
  return bold;
}

// Lines about one pixel wide on a small icon and a little bolder on a large.
constexpr int kPixelsPerLineWidth = 40;

// A reduction that keeps thin lines visible at every size: the ink a target
// pixel covers is strengthened by the reduction factor, so a line of the
// figure stays at least about one pixel wide however small the icon.
Picture reduce(const Picture& source, int size) {
  const double step = static_cast<double>(source.width) / size;
  const double lineWidth = std::max(1, size / kPixelsPerLineWidth);
  const Picture figure = thicken(source, static_cast<int>(std::lround(std::max(0.0, (lineWidth * step - 1) / 2))));
  const Rgb paper = kPalette[color::kBlue];
  Picture icon;
  icon.width = icon.height = size;
  const double stepX = static_cast<double>(figure.width) / size;
  const double stepY = static_cast<double>(figure.height) / size;
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      double ink = 0, r = 0, g = 0, b = 0;
      int count = 0;
      // Every icon pixel looks at one source pixel at least, also where the
      // figure is enlarged (it has fewer rows than the largest icon).
      const int y1 = static_cast<int>(ty * stepY), x1 = static_cast<int>(tx * stepX);
      const int y2 = std::max(y1 + 1, static_cast<int>((ty + 1) * stepY));
      const int x2 = std::max(x1 + 1, static_cast<int>((tx + 1) * stepX));
      for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
          ++count;
          const Rgb p = figure.at(x, y);
          if (p == kPalette[color::kBlack]) continue;
          ink += 1;
          r += p.r;
          g += p.g;
          b += p.b;
        }
      }
      Rgb pixel = paper;
      if (ink > 0) {
        const double strength = std::min(1.0, ink / count * std::max(1.0, std::min(stepX, stepY)));
        auto mix = [&](double inkChannel, std::uint8_t paperChannel) {
          return static_cast<std::uint8_t>(std::lround(paperChannel + (inkChannel / ink - paperChannel) * strength));
        };
        pixel = Rgb{mix(r, paper.r), mix(g, paper.g), mix(b, paper.b)};
      }
      icon.pixels.push_back(pixel);
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes(std::begin(kDefaultSizes), std::end(kDefaultSizes));
  if (argc > 2) sizes.clear();
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  const bool sizesValid =
      std::all_of(sizes.begin(), sizes.end(), [](int size) { return size >= 1 && size <= kLargestSize; });
  if (argc < 2 || !sizesValid) {
    std::fprintf(stderr, "usage: axiomatica-icon OUTPUT_DIR [SIZE...]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const Picture figure = drawFigure();
  for (int size : sizes) {
    const std::filesystem::path file = dir / ("axiomatica-" + std::to_string(size) + ".png");
    if (!writePng(file, reduce(figure, size))) {
      std::fprintf(stderr, "axiomatica-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
