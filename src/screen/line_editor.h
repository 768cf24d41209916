#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The line being typed at a prompt: at most 255 characters, a cursor (0 is the
// start, the length is just after the last character) and the insert flag. It
// knows nothing of the screen; the Screen shows what the editor holds after
// every key.
class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;
  static constexpr std::size_t kTabStop = 8;

  enum class Outcome {
    Changed,  // the line, the cursor or the insert flag may have changed
    Bell,     // refused or meaningless: nothing changed, the bell sounds
    Accept,   // Enter: the line is done
    Break,    // Ctrl+C: the program ends
  };

  // One key string as waitForKey gives it.
  Outcome press(std::string_view key);

  Outcome type(std::uint8_t code);
  Outcome accept();
  Outcome backspace();
  Outcome deleteUnderCursor();
  Outcome left();
  Outcome right();
  Outcome home();
  Outcome end();
  Outcome previousWord();
  Outcome nextWord();
  Outcome deleteToEnd();
  Outcome deleteLine();
  Outcome tab();
  Outcome toggleInsert();

  const std::string& text() const { return text_; }
  std::size_t cursor() const { return cursor_; }
  bool insertMode() const { return insert_; }

 private:
  Outcome pressOrdinary(std::uint8_t code);
  Outcome pressExtended(std::uint8_t scanCode);
  // Moves, deletions to the end or of the whole line, and Enter leave insert mode.
  Outcome moved(std::size_t to);

  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};
