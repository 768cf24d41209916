/*
 * Turns printing, drawing and waiting into changes of one model, which reaches the platform when a
 * wait, a pause or the closing frame presents it. Text passes through fitThenPrint to writeChar,
 * which sets the cell and, in a graphics mode, draws the glyph as well. Drawing operations pass
 * through onCanvas, where a fault becomes the fatal report. A platform that ends and a finished
 * report both reach closeProgram, which leaves by throwing ProgramExit.
 */
#include "screen/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "screen/number_format.h"
#include "screen/program_exit.h"

namespace {

// Row 25 lies outside the rows that scroll, so a prompt there stands while the text above it
// moves.
constexpr int kPrintAreaLastRow = 24;
constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

// How long the error report stands before it takes a key, so that a key
// already on its way does not dismiss it unseen.
constexpr std::chrono::milliseconds kReportPause{1500};
// The name the error report gives for the program's module.
constexpr std::string_view kModuleName = "AXIOMATICA";

}  // namespace

Screen::Screen(Platform& platform) : platform_(platform) { clearCells(); }

DisplayMode Screen::mode() const {
  if (!canvas_.active()) return DisplayMode::Text;
  return displayModeOf(canvas_.adapter());
}

// The frame points into the live cells and pixels, so a later change of the model shows through
// it.
Frame Screen::frame() const {
  Frame f;
  f.mode = mode();
  f.cells = cells_.data();
  // A character printed in column 80 leaves the column at 81; the cursor is shown at 80 meanwhile.
  f.cursor = TextCursor{row_, std::min(column_, kColumns), cursorShown_, insertMode_};
  if (canvas_.active()) f.pixels = canvas_.pixels().data();
  return f;
}

void Screen::present() {
  if (figureWords_ != toldWords_) {
    toldWords_ = figureWords_;
    platform_.describeFigure(toldWords_);
  }
  platform_.present(frame());
}

// --- The text grid ------------------------------------------------------------

void Screen::setTextMode() {
  if (!canvas_.active()) return;
  canvas_.leave();
  figureWords_.clear();
  // The colours go back first, because clearCells fills with the current ones.
  foreground_ = color::kLightGrey;
  background_ = color::kBlack;
  clearCells();
  row_ = column_ = 1;
}

void Screen::setColors(int foreground, int background) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 7) fatal(kIllegalFunctionCall);
  foreground_ = foreground;
  background_ = background;
}

void Screen::clearCells() {
  cells_.fill(Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
}

void Screen::clearActive() {
  figureWords_.clear();
  if (canvas_.active()) {
    // With a viewport only the viewport is cleared and the text stays.
    if (!canvas_.clearActive()) return;
  }
  clearCells();
  row_ = column_ = 1;
}

void Screen::clearWhole() {
  figureWords_.clear();
  if (canvas_.active()) canvas_.clearWhole();
  clearCells();
  row_ = column_ = 1;
}

void Screen::moveCursor(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) fatal(kIllegalFunctionCall);
  row_ = row;
  column_ = column;
}

// The wrap waits for the next character: 80 characters from column 1 stay on one row with the
// column at 81, and the 81st ends the line. Text that just fills row 24 thus scrolls nothing yet.
void Screen::writeChar(std::uint8_t code) {
  if (column_ > kColumns) endLine();
  cells_[cellIndex(row_, column_)] =
      Cell{code, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  if (canvas_.active()) canvas_.drawGlyph(row_, column_, code);
  ++column_;
}

// From row 25 the cursor goes to row 24 and the print area scrolls, just as from row 24; from row
// 23 it only moves down.
void Screen::endLine() {
  column_ = 1;
  if (row_ > kPrintAreaLastRow) row_ = kPrintAreaLastRow;
  if (row_ < kPrintAreaLastRow) {
    ++row_;
  } else {
    scrollPrintArea();
  }
}

void Screen::scrollPrintArea() {
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  // Rows are copied from the top down, so each is read before it is overwritten.
  for (int row = 1; row < kPrintAreaLastRow; ++row)
    for (int column = 1; column <= kColumns; ++column)
      cells_[cellIndex(row, column)] = cells_[cellIndex(row + 1, column)];
  for (int column = 1; column <= kColumns; ++column) cells_[cellIndex(kPrintAreaLastRow, column)] = blank;
  if (canvas_.active()) canvas_.scrollTextRows();
}

// Text too long for the rest of the line moves down whole: at column 70 there is room for 11, so
// 12 characters start a new line. From column 1 longer text is left to wrap in writeChar.
void Screen::fitThenPrint(std::string_view text) {
  const int room = kColumns - column_ + 1;
  if (column_ != 1 && static_cast<int>(text.size()) > room) endLine();
  for (char c : text) writeChar(static_cast<std::uint8_t>(c));
}

void Screen::printText(std::string_view text) { fitThenPrint(text); }

void Screen::printLine(std::string_view text) {
  fitThenPrint(text);
  endLine();
}

// The number's trailing blank counts in the fit: " 1234567 " is 9 wide and moves down from column
// 73, though its digits would end at column 80.
void Screen::printSingle(float value, bool lineEnd) {
  fitThenPrint(formatSingle(value));
  if (lineEnd) endLine();
}

void Screen::printDouble(double value, bool lineEnd) {
  fitThenPrint(formatDouble(value));
  if (lineEnd) endLine();
}

// --- The keyboard -------------------------------------------------------------

// A wait for one key blocks in the platform until a key comes: nothing on
// the screen changes meanwhile, so a page or the menu left there costs nothing.
std::string Screen::waitForKey(WaitKind kind) {
  platform_.waitingFor(kind);
  // A key typed ahead is returned without presenting a frame. The loop is needed because a pump
  // may return true with no key, as when a navigation is pending.
  while (keys_.empty()) {
    present();
    if (!platform_.pump(keys_, kNoTimeLimit)) closeProgram(kExitNormal);
  }
  return keys_.pop();
}

void Screen::ignoreKey() { platform_.keyIgnored(); }

void Screen::pause(std::chrono::milliseconds length) {
  present();
  if (!platform_.pause(keys_, length)) closeProgram(kExitNormal);
}

void Screen::discardTypedAhead() {
  keys_.clear();
  platform_.discardTypedAhead();
}

void Screen::closeProgram(int status) {
  cursorShown_ = false;
  present();
  throw ProgramExit{status};
}

void Screen::fatal(std::string_view message, int line) {
  // The place of the error is the source line that found it, in hexadecimal.
  char address[16];
  std::snprintf(address, sizeof address, "%04X", static_cast<unsigned>(line));
  cursorShown_ = false;
  endLine();
  printText(std::string(message) + " in module " + std::string(kModuleName) + " at address " + address);
  endLine();
  endLine();
  closeAfterKey(kExitFatalError);
}

// The order matters: the pause gathers keys already on their way, the discard drops them, and only
// then is a key waited for. If the platform ends during the pause or the wait, the status is
// kExitNormal instead.
void Screen::closeAfterKey(int status) {
  printText("Hit any key to return to system");
  pause(kReportPause);
  discardTypedAhead();
  waitForKey();
  endLine();
  closeProgram(status);
}

// --- The graphics canvas ------------------------------------------------------

template <typename Draw>
void Screen::onCanvas(Draw&& draw) {
  if (!canvas_.active()) fatal(kIllegalFunctionCall);
  try {
    draw();
  } catch (const ScreenFault& fault) {
    fatal(fault.message);
  }
}

void Screen::setGraphicsMode(AdapterKind kind) {
  // Must be settled before setMode changes the canvas. Asking again for the current mode keeps the
  // text, the cursor and the figure's words.
  const bool changes = !canvas_.active() || canvas_.adapter() != kind;
  canvas_.setMode(kind);
  if (!changes) return;
  figureWords_.clear();
  clearCells();
  row_ = column_ = 1;
}

void Screen::setViewport(int x1, int y1, int x2, int y2, std::optional<int> border) {
  onCanvas([&] { canvas_.setViewport({x1, y1, x2, y2}, border); });
}
void Screen::setWorldWindow(float x1, float y1, float x2, float y2) {
  onCanvas([&] { canvas_.setWorldWindow({x1, y1, x2, y2}); });
}
void Screen::plot(float x, float y, std::optional<int> color) {
  onCanvas([&] { canvas_.plot(x, y, color); });
}
void Screen::drawLine(float x1, float y1, float x2, float y2, std::optional<int> color) {
  onCanvas([&] { canvas_.drawLine(x1, y1, x2, y2, color); });
}
void Screen::drawLineBy(float x, float y, float dx, float dy, std::optional<int> color) {
  onCanvas([&] { canvas_.drawLineBy(x, y, dx, dy, color); });
}
void Screen::lineTo(float x, float y, std::optional<int> color) {
  onCanvas([&] { canvas_.lineTo(x, y, color); });
}
void Screen::drawBox(float x1, float y1, float x2, float y2, std::optional<int> color) {
  onCanvas([&] { canvas_.drawBox(x1, y1, x2, y2, color); });
}
void Screen::drawCircle(float x, float y, float radius, const CircleOptions& options) {
  onCanvas([&] { canvas_.drawCircle(x, y, radius, options); });
}
void Screen::clearViewport() {
  onCanvas([&] {
    figureWords_.clear();
    if (canvas_.clearViewport()) {
      clearCells();
      row_ = column_ = 1;
    }
  });
}

// --- Text helpers -------------------------------------------------------------

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}
