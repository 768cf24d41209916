/*
 * Keeps a terminal in step with the latest frame by writing only the differences. A frame goes
 * through the tracker, becomes a grid of cells and is compared with the grid last written; the
 * changed cells are written first and the cursor is placed after them. Pen, position and cursor
 * fields mirror the terminal's own state so that needless sequences are dropped, which holds only
 * if the returned bytes reach the terminal whole and in order. Whatever clears the screen must
 * reset these fields too.
 */
#include "platform/terminal/terminal_painter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "screen/cp437.h"

namespace {

constexpr std::string_view kResetAttributes = "\x1b[0m";
constexpr std::string_view kClearScreen = "\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
// The PC's cursors: an underline while typing over, a block while inserting.
constexpr std::string_view kUnderlineCursor = "\x1b[3 q";
constexpr std::string_view kBlockCursor = "\x1b[1 q";

// Characters every terminal draws one column wide. After any other (some
// symbols are drawn two columns wide by some terminals) the next position is
// given explicitly.
bool surelyNarrow(char32_t glyph) {
  return glyph < 0x2000 || (glyph >= 0x2500 && glyph <= 0x259F) || (glyph >= 0x2800 && glyph <= 0x28FF);
}

// The paragraphs broken between words into lines of at most `width`
// characters, so that even a very narrow terminal shows whole words; a word
// longer than the width is cut.
std::vector<std::string> wrapped(const std::vector<std::string>& paragraphs, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
      // Only the first `width` characters of a long word are kept; the rest is skipped, not
      // carried to the next line.
      const std::string word = paragraph.substr(at, std::min(end - at, width));
      // The 1 is the joining space: at width 10, "Ctrl+C" and "quits." need 13 and are split.
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      at = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

Placement placementIn(TerminalSize size) {
  // The default placement has `fits` false, which sends paintKept to the message instead of the
  // picture.
  if (size.columns < kColumns || size.rows < kRows) return {};
  // An odd spare row or column is left below or to the right: 100 x 32 gives top 3 and left 10.
  return {true, (size.rows - kRows) / 2, (size.columns - kColumns) / 2};
}

void TerminalPainter::remember(const Frame& frame) {
  // The change is used up here, so a new layout must be noted for the next paint, which would no
  // longer see it.
  if (tracker_.show(frame).layout) redrawAll_ = true;
}

std::string TerminalPainter::paint(const Frame& frame, TerminalSize size) {
  const FrameChange change = tracker_.show(frame);
  if (change.layout) redrawAll_ = true;
  if (!change.any() && !redrawAll_ && size == size_) return {};
  return paintKept(size);
}

std::string TerminalPainter::repaint(TerminalSize size) {
  redrawAll_ = true;
  // With no frame yet there is nothing to draw; redrawAll_ stays set for the first paint.
  if (!tracker_.holdsFrame()) {
    size_ = size;
    return {};
  }
  return paintKept(size);
}

std::string TerminalPainter::paintKept(TerminalSize size) {
  // A new size moves the picture's offsets, so cells already on the terminal would be in the wrong
  // place.
  if (size != size_) redrawAll_ = true;
  size_ = size;
  placement_ = placementIn(size);
  if (!placement_.fits) return paintTooSmall(size);

  std::string out;
  const bool everything = redrawAll_;
  if (everything) {
    out += kResetAttributes;
    out += kHideCursor;
    out += kClearScreen;
    cursorShown_ = false;
    // The -1 of a fresh pen equals no palette number, so the first colours needed are written out.
    pen_ = {};
    positionKnown_ = false;
  }
  const TerminalGrid grid = terminalGridOf(tracker_.shown().view(), patterns_);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const TerminalCell& cell = grid[cellIndex(row, column)];
      if (!everything && cell == shown_[cellIndex(row, column)]) continue;
      putCell(out, cell, row, column);
    }
  }
  shown_ = grid;
  redrawAll_ = false;
  // This comes last because writing cells moves the terminal's cursor.
  placeCursor(out, tracker_.shown().cursor);
  return out;
}

void TerminalPainter::moveTo(std::string& out, int row, int column) {
  // Neighbouring changed cells need no move between them, as putCell has already advanced column_.
  if (positionKnown_ && row == row_ && column == column_) return;
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  positionKnown_ = true;
  row_ = row;
  column_ = column;
}

void TerminalPainter::putCell(std::string& out, const TerminalCell& cell, int row, int column) {
  moveTo(out, placement_.top + row, placement_.left + column);
  // A blank shows only its background, whatever the foreground.
  const bool foregroundMatters = cell.glyph != U' ';
  // A skipped foreground also leaves the pen as it was, so the next visible glyph still compares
  // with what the terminal really has.
  const bool newForeground = foregroundMatters && pen_.foreground != cell.foreground;
  const bool newBackground = pen_.background != cell.background;
  if (newForeground || newBackground) {
    std::string parameters;
    if (newForeground) parameters = colorParameters(depth_, cell.foreground, false);
    if (newBackground) {
      if (!parameters.empty()) parameters += ';';
      parameters += colorParameters(depth_, cell.background, true);
    }
    out += "\x1b[" + parameters + "m";
    if (newForeground) pen_.foreground = cell.foreground;
    if (newBackground) pen_.background = cell.background;
  }
  cp437::appendUtf8(out, cell.glyph);
  if (surelyNarrow(cell.glyph) && column_ < size_.columns) {
    ++column_;
  } else {
    positionKnown_ = false;  // at the last column the terminal waits to wrap
  }
}

void TerminalPainter::placeCursor(std::string& out, const TextCursor& cursor) {
  if (!cursor.visible) {
    if (cursorShown_) out += kHideCursor;
    cursorShown_ = false;
    return;
  }
  moveTo(out, placement_.top + cursor.row, placement_.left + cursor.column);
  // The shape is sent again whenever a hidden cursor returns, not only when insert mode changes.
  if (!cursorShown_ || insertShape_ != cursor.insert) out += cursor.insert ? kBlockCursor : kUnderlineCursor;
  if (!cursorShown_) out += kShowCursor;
  cursorShown_ = true;
  insertShape_ = cursor.insert;
}

std::string TerminalPainter::paintTooSmall(TerminalSize size) {
  size_ = size;
  // The message has overwritten the picture, so shown_ no longer describes the terminal.
  redrawAll_ = true;
  positionKnown_ = false;
  pen_ = {};
  cursorShown_ = false;
  std::string out;
  out += kResetAttributes;
  out += kHideCursor;
  out += kClearScreen;
  const std::vector<std::string> lines = wrapped(
      {
          "Axiomatica needs a terminal of at least 80 x 25.",
          "This one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) +
              ": please make it larger.",
          "Ctrl+C quits.",
      },
      static_cast<std::size_t>(std::max(1, size.columns)));
  // At 60 x 20 the three lines start at row 9, the first at column 7. The lower bound of 1 applies
  // when the lines outnumber the rows, and those past the bottom are dropped.
  const int firstRow = std::max(1, (size.rows - static_cast<int>(lines.size())) / 2 + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = firstRow + static_cast<int>(i);
    if (row > size.rows) break;
    const int column = std::max(1, (size.columns - static_cast<int>(lines[i].size())) / 2 + 1);
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H" + lines[i];
  }
  return out;
}
