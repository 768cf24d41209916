#pragma once

#include <string_view>

#include "screen/adapter.h"
#include "screen/graphics_canvas.h"

class Screen;

// The line a page ends with where it leads into the figures and asks for the
// adapter.
inline constexpr std::string_view kAdapterNotice =
    "( from this point on graphics are needed Press C for CGA or E for EGA)";

// The world window a group of pages draws in and the viewport of each
// adapter. The columns are the same on both and the Ega rows are the Cga rows
// times about 350/200, so a figure takes the same part of the picture.
struct CanvasSetUp {
  WorldRect window;
  Viewport cga;
  Viewport ega;
  bool egaBorder = false;  // a green border around the Ega viewport
};

// The viewports that figures of several lessons share: one in the middle of
// the picture, and one across its width from the top.
inline constexpr Viewport kMiddleFigureCga{140, 49, 500, 151};
inline constexpr Viewport kMiddleFigureEga{140, 85, 500, 265};
inline constexpr Viewport kFullWidthFigureCga{40, 3, 600, 171};
inline constexpr Viewport kFullWidthFigureEga{40, 5, 600, 300};

// Sets the window first and then the viewport of the adapter; nothing is cleared.
void useCanvas(Screen& screen, AdapterKind adapter, const CanvasSetUp& setUp);
