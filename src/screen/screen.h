#pragma once

// The Screen is the one presentation object of the program. A section calls
// its operations (and the row-25 prompts of row_prompts.h, built on them); the
// Screen changes its model (the 25x80 cells, the cursor, the GraphicsCanvas's
// pixels) and, whenever the program waits, hands its Platform (platform.h) a
// Frame to present and asks it to pump keys into the type-ahead buffer. A
// Frame is a view of the model; a backend that compares frames or draws one
// again keeps a KeptFrame (frame.h). Each mode's size, cells and font come
// from one table, ModeFacts (display_mode.h). Sections never see a backend,
// and nothing in screen/ touches a device, a file or a clock except through
// the Platform.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "screen/adapter.h"
#include "screen/color.h"
#include "screen/frame.h"
#include "screen/graphics_canvas.h"
#include "screen/keys.h"
#include "screen/platform.h"

class Screen {
 public:
  explicit Screen(Platform& platform);

  // --- The text grid --------------------------------------------------------
  void setTextMode();
  void setColors(int foreground, int background);
  void clearActive();
  void clearWhole();
  void moveCursor(int row, int column);  // outside 1-25, 1-80: "Illegal function call"
  void printText(std::string_view text);
  void printLine(std::string_view text = {});
  void printSingle(float value, bool lineEnd);
  void printDouble(double value, bool lineEnd);

  // --- The keyboard ---------------------------------------------------------
  std::string waitForKey(WaitKind kind = WaitKind::PagePause);
  // The key just taken changes nothing (the menu's answer to a key it does
  // not know): the platform is told so.
  void ignoreKey();
  std::string inputLine(std::string_view prompt);
  float inputNumber(std::string_view prompt);
  // The number inputNumber takes, at the double precision valueOf reads it
  // in; one too large for single precision is refused all the same.
  double inputDouble(std::string_view prompt);

  // A pause of the program's own (the opening animation): keys typed meanwhile
  // wait in the buffer.
  void pause(std::chrono::milliseconds length);

  // --- The graphics canvas --------------------------------------------------
  void setGraphicsMode(AdapterKind kind);
  void setViewport(int x1, int y1, int x2, int y2, std::optional<int> border = std::nullopt);
  void setWorldWindow(float x1, float y1, float x2, float y2);
  void plot(float x, float y, std::optional<int> color = std::nullopt);
  void drawLine(float x1, float y1, float x2, float y2, std::optional<int> color = std::nullopt);
  void drawLineBy(float x, float y, float dx, float dy, std::optional<int> color = std::nullopt);
  void lineTo(float x, float y, std::optional<int> color = std::nullopt);
  void drawBox(float x1, float y1, float x2, float y2, std::optional<int> color = std::nullopt);
  void drawCircle(float x, float y, float radius, const CircleOptions& options = {});
  void clearViewport();

  // --- What the page says ----------------------------------------------------
  // The figure now drawn, told in words for readers who cannot see it; never
  // drawn. The words hold until the next words replace them or the figure is
  // cleared away: a clear of the screen or of the viewport, a change of mode.
  void describeFigure(std::string_view words) { figureWords_ = words; }
  const std::string& figureDescription() const { return figureWords_; }

  // Ends the program with the error report ("Hit any key to return to system").
  // `line` is the source line that found the fault (the caller's, by default;
  // std::source_location is not available to every compiler we build with).
  [[noreturn]] void fatal(std::string_view message, int line = __builtin_LINE());

  // --- What the model holds, for backends and tests ---------------------------
  Frame frame() const;
  const Cell& cell(int row, int column) const { return cells_[cellIndex(row, column)]; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }  // 81 in the line-full state
  DisplayMode mode() const;
  const GraphicsCanvas& canvas() const { return canvas_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

 private:
  void writeChar(std::uint8_t code);
  void endLine();
  void fitThenPrint(std::string_view text);
  void scrollPrintArea();
  void clearCells();
  void present();
  void discardTypedAhead();  // keys typed before a report do not dismiss it
  template <typename Draw>
  void onCanvas(Draw&& draw);
  [[noreturn]] void closeProgram(int status);
  [[noreturn]] void closeAfterKey(int status);  // "Hit any key to return to system"

  // Line input (screen_input.cpp).
  class LineEcho;
  void printPrompt(std::string_view prompt);
  std::string readLine();
  void redoFromStart(bool overflow);
  [[noreturn]] void breakProgram();

  Platform& platform_;
  KeyBuffer keys_;
  std::array<Cell, kCellCount> cells_{};
  int row_ = 1;
  int column_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  bool cursorShown_ = false;  // only while a line is being typed
  bool insertMode_ = false;
  GraphicsCanvas canvas_;
  std::string figureWords_;
  std::string toldWords_;  // what the platform was last told of the figure
};

// Text helpers of the keyboard side.
std::string upperCase(std::string_view text);
double valueOf(std::string_view text);
