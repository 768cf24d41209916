// Any keys typed into the line editor, then Enter: the line never grows past
// its limit, the cursor never leaves it, a refused key changes nothing, and
// Enter always accepts the line as it stands, with insert mode off.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_keys.h"
#include "screen/line_editor.h"

namespace {

using Outcome = LineEditor::Outcome;

struct State {
  std::string text;
  std::size_t cursor;
  bool insert;
  bool operator==(const State&) const = default;
};

State stateOf(const LineEditor& editor) { return {editor.text(), editor.cursor(), editor.insertMode()}; }

void require(bool fact) {
  if (!fact) std::abort();
}

bool isMove(const std::string& key) {
  if (key.size() == 2) {
    const auto scan = static_cast<std::uint8_t>(key[1]);
    return scan == keys::kLeft || scan == keys::kRight || scan == keys::kHome || scan == keys::kEnd ||
           scan == keys::kCtrlLeft || scan == keys::kCtrlRight;
  }
  const auto code = static_cast<std::uint8_t>(key[0]);
  return code == 2 || code == 6 || code == 11 || code == 14;  // Ctrl+B, F, K, N
}

void checkPress(LineEditor& editor, const std::string& key) {
  const State before = stateOf(editor);
  const Outcome outcome = editor.press(key);
  const State after = stateOf(editor);
  require(after.text.size() <= LineEditor::kMaxLength);
  require(after.cursor <= after.text.size());
  if (outcome == Outcome::Bell || outcome == Outcome::Break) require(after == before);
  if (outcome == Outcome::Accept) require(after.text == before.text && !after.insert);
  if (outcome == Outcome::Changed && isMove(key)) require(after.text.size() >= before.text.size() && !after.insert);
  // A character that was taken stands just left of the cursor.
  const auto code = static_cast<std::uint8_t>(key[0]);
  if (key.size() == 1 && code >= 32 && code != 127 && outcome == Outcome::Changed)
    require(after.cursor == before.cursor + 1 && after.text[before.cursor] == key[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LineEditor editor;
  for (const std::string& key : keysOf(data, size)) checkPress(editor, key);
  const State before = stateOf(editor);
  require(editor.press(keys::ordinary(keys::kEnter)) == Outcome::Accept);
  require(editor.text() == before.text && !editor.insertMode());
  return 0;
}
