#pragma once

#include "screen/adapter.h"
#include "screen/font.h"

enum class DisplayMode { Text, Cga, Ega };

// Every mode shows 80 by 25 character cells.
inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// The shape of the PC screen, which the picture of every mode fills: four
// wide by three high, so that the pixels of each mode are taller than wide.
struct Aspect {
  int across;
  int down;

  constexpr int heightFor(int width) const { return width * down / across; }
  constexpr int widthFor(int height) const { return height * across / down; }
};
inline constexpr Aspect kScreenAspect{4, 3};

// What a display mode is: the size of its character cells, which make its
// picture, the glyphs they show, and the colour text takes when none is set.
struct ModeFacts {
  int cellWidth;
  int cellHeight;
  const Font& (*font)();
  int textColor;

  constexpr int width() const { return kColumns * cellWidth; }
  constexpr int height() const { return kRows * cellHeight; }
  // The height of a circle against its width, of 256, that draws it round when
  // the picture fills the screen.
  constexpr int circleAspect() const {
    const int across = kScreenAspect.down * width();
    return (256 * kScreenAspect.across * height() + across / 2) / across;
  }
};

// By DisplayMode: the text mode, 720x400 in the 9x16 font; the two-colour
// mode, 640x200 in 8x8, its text in colour 1, which it shows white; the
// sixteen-colour mode, 640x350 in 8x14.
inline constexpr ModeFacts kModeFacts[] = {
    {9, 16, &textModeFont, 7},
    {8, 8, &cgaFont, 1},
    {8, 14, &egaFont, 15},
};

constexpr const ModeFacts& factsOf(DisplayMode mode) { return kModeFacts[static_cast<int>(mode)]; }

constexpr DisplayMode displayModeOf(AdapterKind adapter) {
  return adapter == AdapterKind::Cga ? DisplayMode::Cga : DisplayMode::Ega;
}
