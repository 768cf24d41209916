#pragma once

#include <initializer_list>
#include <string_view>

#include "screen/adapter.h"
#include "screen/graphics_canvas.h"

class Screen;

namespace trig {

// Rows 1-3 of every screen of the lesson: an empty row, the heading, an empty
// row. Expects the cursor at row 1, column 1.
void lessonHeader(Screen& screen);

// A text at its cell: the row, the column of its first character, the text.
struct Label {
  int row;
  int column;
  std::string_view text;
};

// Each label by moving the cursor to its cell, so that the figure around it
// stays.
void printLabels(Screen& screen, std::initializer_list<Label> labels);

enum class LastRow { LineEnd, NoLineEnd };

// Rows one under the other from `row`, each from `column`, following one
// another by their line ends. A block that ends on row 24 ends with
// LastRow::NoLineEnd, so that nothing scrolls.
void printRows(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
               LastRow last = LastRow::LineEnd);

// The same, with every row filled out with blanks to the full width, so that
// nothing of the text it replaces stays. Only for rows below the figures: the
// blanks black out what they cover.
void printRowsOver(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
                   LastRow last = LastRow::LineEnd);

// A run of blanks printed with a line end.
void printBlankRun(Screen& screen, int length);

// The world window and the viewport of each adapter that a group of screens
// draws on; the plot area alone has a border, and on Ega only.
struct WorldRect {
  float x1, y1, x2, y2;
};
struct CanvasSetUp {
  WorldRect window;
  Viewport cga;
  Viewport ega;
  bool egaBorder = false;
};

// Screens 2-4: the axes and triangles around the origin.
inline constexpr CanvasSetUp kUnitFigure{{-100, -100, 100, 100}, {140, 49, 500, 151}, {140, 85, 500, 265}};
// Screens 5 and 6: room for two figures side by side.
inline constexpr CanvasSetUp kWideFigure{{-210, -100, 170, 100}, {140, 49, 500, 151}, {140, 85, 500, 265}};
// Screen 7: A / 36 from -10 to 10 across, the function's value from -1 to 1.
inline constexpr CanvasSetUp kPlotArea{{-10, -1, 10, 1}, {40, 51, 600, 171}, {40, 90, 600, 300}, true};

// Sets the window first and then the viewport of the adapter; nothing is cleared.
void useCanvas(Screen& screen, AdapterKind adapter, const CanvasSetUp& setUp);

}  // namespace trig
