/*
 * Turns one key string at a time into an edit of the text, cursor and insert flag, and reports the
 * outcome. press sorts keys by length into ordinary and extended codes, and both tables lead to
 * the same editing methods. The methods keep the cursor between 0 and the text length and the text
 * within kMaxLength. A refusal is decided before anything is modified, so Bell leaves the state as
 * it was.
 */
#include "screen/line_editor.h"

#include <algorithm>

#include "screen/keys.h"

namespace {

// Must be constexpr because its results serve as case labels: 'K' gives 75 - 65 + 1 = 11.
constexpr std::uint8_t ctrlCode(char letter) { return static_cast<std::uint8_t>(letter - 'A' + 1); }

// Codes 32 to 255 are characters; 127 is the PC's Ctrl+Backspace and, like
// the other control codes, means nothing here.
bool isCharacter(std::uint8_t code) { return code >= 32 && code != 127; }

// Codes above 127 fail all three ranges, so accented letters separate words.
bool isWordCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

LineEditor::Outcome LineEditor::press(std::string_view key) {
  if (key.size() == 1) return pressOrdinary(static_cast<std::uint8_t>(key[0]));
  if (key.size() == 2 && key[0] == '\0') return pressExtended(static_cast<std::uint8_t>(key[1]));
  return Outcome::Bell;
}

LineEditor::Outcome LineEditor::pressOrdinary(std::uint8_t code) {
  switch (code) {
    case keys::kEnter: return accept();
    case keys::kBackspace: return backspace();
    case keys::kTab: return tab();
    case keys::kEsc: return deleteLine();
    case keys::kCtrlC: return Outcome::Break;
    case ctrlCode('K'): return home();
    case ctrlCode('N'): return end();
    case ctrlCode('B'): return previousWord();
    case ctrlCode('F'): return nextWord();
    case ctrlCode('E'): return deleteToEnd();
    case ctrlCode('U'): return deleteLine();
    case ctrlCode('R'): return toggleInsert();
    default: return isCharacter(code) ? type(code) : Outcome::Bell;
  }
}

LineEditor::Outcome LineEditor::pressExtended(std::uint8_t scanCode) {
  switch (scanCode) {
    case keys::kLeft: return left();
    case keys::kRight: return right();
    case keys::kHome: return home();
    case keys::kEnd: return end();
    case keys::kCtrlLeft: return previousWord();
    case keys::kCtrlRight: return nextWord();
    case keys::kCtrlEnd: return deleteToEnd();
    case keys::kIns: return toggleInsert();
    case keys::kDel: return deleteUnderCursor();
    default: return Outcome::Bell;
  }
}

LineEditor::Outcome LineEditor::type(std::uint8_t code) {
  const char c = static_cast<char>(code);
  // Overwriting keeps the length, so it works even on a full line; at the end of the text the
  // character is appended instead.
  if (!insert_ && cursor_ < text_.size()) {
    text_[cursor_++] = c;
    return Outcome::Changed;
  }
  if (text_.size() >= kMaxLength) return Outcome::Bell;
  text_.insert(cursor_++, 1, c);
  return Outcome::Changed;
}

LineEditor::Outcome LineEditor::accept() {
  // Text and cursor stay for the caller to read.
  insert_ = false;
  return Outcome::Accept;
}

LineEditor::Outcome LineEditor::backspace() {
  if (cursor_ > 0) {
    // The cursor steps back first, so erase hits the character before it. At column 0 the first
    // character goes instead.
    text_.erase(--cursor_, 1);
  } else if (!text_.empty()) {
    text_.erase(0, 1);
  }
  return Outcome::Changed;
}

LineEditor::Outcome LineEditor::deleteUnderCursor() {
  if (cursor_ < text_.size()) text_.erase(cursor_, 1);
  return Outcome::Changed;
}

// Does not check its argument: callers must pass at most the text length.
LineEditor::Outcome LineEditor::moved(std::size_t to) {
  cursor_ = to;
  insert_ = false;
  return Outcome::Changed;
}

LineEditor::Outcome LineEditor::left() { return moved(cursor_ > 0 ? cursor_ - 1 : 0); }

LineEditor::Outcome LineEditor::right() {
  if (cursor_ == text_.size()) {
    if (text_.size() >= kMaxLength) return Outcome::Bell;
    // The added blank gives the cursor a valid place to move to.
    text_ += ' ';
  }
  return moved(cursor_ + 1);
}

LineEditor::Outcome LineEditor::home() { return moved(0); }

LineEditor::Outcome LineEditor::end() { return moved(text_.size()); }

LineEditor::Outcome LineEditor::previousWord() {
  // Skips separators, then the word: in "ab, cd" from 4 it stops at 0.
  std::size_t i = cursor_;
  while (i > 0 && !isWordCharacter(text_[i - 1])) --i;
  while (i > 0 && isWordCharacter(text_[i - 1])) --i;
  return moved(i);
}

LineEditor::Outcome LineEditor::nextWord() {
  // In "ab, cd" from 0 it passes the word to 2, then the separators to 4.
  std::size_t i = cursor_;
  while (i < text_.size() && isWordCharacter(text_[i])) ++i;
  while (i < text_.size() && !isWordCharacter(text_[i])) ++i;
  return moved(i);
}

LineEditor::Outcome LineEditor::deleteToEnd() {
  // With the cursor at the end this erases nothing.
  text_.erase(cursor_);
  insert_ = false;
  return Outcome::Changed;
}

LineEditor::Outcome LineEditor::deleteLine() {
  text_.clear();
  return moved(0);
}

// A Tab always types at least one blank; it is refused whole when its blanks
// would make the line longer than the limit.
LineEditor::Outcome LineEditor::tab() {
  // Cursor 5 gives 3 blanks, cursor 8 gives 8.
  const std::size_t blanks = kTabStop - cursor_ % kTabStop;
  // Overwriting lengthens the line only past its end: 6 characters with the cursor at 5 become
  // max(6, 8) = 8. Checking first means no type call below can be refused halfway.
  const std::size_t length = insert_ ? text_.size() + blanks : std::max(text_.size(), cursor_ + blanks);
  if (length > kMaxLength) return Outcome::Bell;
  for (std::size_t i = 0; i < blanks; ++i) type(' ');
  return Outcome::Changed;
}

LineEditor::Outcome LineEditor::toggleInsert() {
  insert_ = !insert_;
  return Outcome::Changed;
}
