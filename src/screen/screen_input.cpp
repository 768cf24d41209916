#include <algorithm>
#include <vector>

#include "screen/line_editor.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "screen/typed_entry.h"

// Where the characters of the typed line stand on the screen. The line starts
// where the prompt ended and wraps at column 80 like printed text, scrolling
// the print area when it wraps on row 24 or 25. A cell once taken stays the
// line's, so that a line grown shorter can blank what it no longer covers and
// a redraw never scrolls again.
class Screen::LineEcho {
 public:
  explicit LineEcho(Screen& screen) : screen_(screen), start_{screen.row_, screen.column_} {}

  // Draws the characters that changed, blanks those the line no longer
  // covers, and places the text cursor.
  void show(const LineEditor& editor) {
    const std::string& text = editor.text();
    while (cells_.size() < text.size()) takeCell();
    for (std::size_t i = 0; i < std::max(text.size(), shown_.size()); ++i) {
      const char wanted = i < text.size() ? text[i] : ' ';
      if (i < shown_.size() && shown_[i] == wanted) continue;
      moveTo(cells_[i]);
      screen_.writeChar(static_cast<std::uint8_t>(wanted));
    }
    shown_ = text;
    moveTo(cellAt(editor.cursor()));
    screen_.insertMode_ = editor.insertMode();
  }

  // The cursor just after the typed text: where Enter ends the line and where
  // "*Break*" follows.
  void moveAfterText() { moveTo(cellAt(shown_.size())); }

 private:
  struct Place {
    int row;
    int column;  // 81: the line-full state after column 80
  };

  Place cellAt(std::size_t index) const {
    if (index < cells_.size()) return cells_[index];
    if (cells_.empty()) return start_;
    return {cells_.back().row, cells_.back().column + 1};
  }

  void takeCell() {
    Place next = cellAt(cells_.size());
    if (next.column > kColumns) {
      moveTo(next);
      screen_.endLine();
      // The line end scrolled rows 1 to 24 unless it went down a row; row 25
      // never moves.
      if (screen_.row_ <= next.row)
        for (Place& cell : cells_)
          if (cell.row < kRows) --cell.row;
      next = {screen_.row_, 1};
    }
    cells_.push_back(next);
  }

  void moveTo(Place place) {
    screen_.row_ = place.row;
    screen_.column_ = place.column;
  }

  Screen& screen_;
  Place start_;
  std::vector<Place> cells_;
  std::string shown_;
};

void Screen::printPrompt(std::string_view prompt) {
  for (char c : prompt) writeChar(static_cast<std::uint8_t>(c));
}

std::string Screen::readLine() {
  LineEditor editor;
  LineEcho echo(*this);
  cursorShown_ = true;
  echo.show(editor);
  bool changed = false;
  for (;;) {
    switch (editor.press(waitForKey(changed ? WaitKind::LineGoingOn : WaitKind::LineStart))) {
      case LineEditor::Outcome::Changed:
        changed = true;
        echo.show(editor);
        break;
      case LineEditor::Outcome::Bell:
        platform_.keyIgnored();
        platform_.bell();
        break;
      case LineEditor::Outcome::Accept:
        cursorShown_ = false;
        insertMode_ = false;
        echo.moveAfterText();
        endLine();
        return editor.text();
      case LineEditor::Outcome::Break: echo.moveAfterText(); breakProgram();
    }
  }
}

void Screen::breakProgram() {
  discardTypedAhead();
  cursorShown_ = false;
  insertMode_ = false;
  for (char c : std::string_view("*Break*")) writeChar(static_cast<std::uint8_t>(c));
  endLine();
  closeAfterKey(kExitBreak);
}

void Screen::redoFromStart(bool overflow) {
  endLine();
  if (overflow) printLine("Overflow");
  printLine("Redo from start");
}

std::string Screen::inputLine(std::string_view prompt) {
  for (;;) {
    printPrompt(prompt);
    if (std::optional<std::string> item = textEntry(readLine())) return *item;
    redoFromStart(false);
  }
}

float Screen::inputNumber(std::string_view prompt) { return static_cast<float>(inputDouble(prompt)); }

double Screen::inputDouble(std::string_view prompt) {
  for (;;) {
    printPrompt(prompt);
    const NumberEntry entry = numberEntry(readLine());
    if (entry.verdict == NumberEntry::Verdict::Good) return entry.typed;
    redoFromStart(entry.verdict == NumberEntry::Verdict::Overflow);
  }
}
