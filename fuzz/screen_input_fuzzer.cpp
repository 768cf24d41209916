// Any keys at the program's line prompts, driven through the headless
// backend: at prompts placed anywhere on the screen, at the calculator, at the
// polygon plotter, and through the whole program from its opening. Nothing
// crashes or hangs, at every wait for a key the screen is a valid 25x80
// picture of its mode with the cursor on it, and at plain prompts the typed
// line stands on the screen as the line editor holds it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_keys.h"
#include "platform/headless/headless_platform.h"
#include "screen/line_editor.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "sections/plane/plane_pages.h"
#include "sections/sections.h"
#include "shell/program.h"

namespace {

void require(bool fact) {
  if (!fact) std::abort();
}

struct Size {
  int width, height;
};

Size sizeOf(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Text: return {720, 400};
    case DisplayMode::Cga: return {640, 200};
    case DisplayMode::Ega: return {640, 350};
  }
  std::abort();
}

void checkFrame(const Frame& frame, bool withPixels) {
  require(frame.mode == DisplayMode::Text || frame.mode == DisplayMode::Cga || frame.mode == DisplayMode::Ega);
  require(frame.cells != nullptr);
  require(frame.cursor.row >= 1 && frame.cursor.row <= kRows);
  require(frame.cursor.column >= 1 && frame.cursor.column <= kColumns);
  const Size size = sizeOf(frame.mode);
  require(frame.width() == size.width && frame.height() == size.height);
  // The loops gather stray bits instead of branching, so that the checks do
  // not swamp the coverage of the code under test.
  unsigned strayColorBits = 0;
  for (int i = 0; i < kRows * kColumns; ++i)
    strayColorBits |= (frame.cells[i].foreground & ~15u) | (frame.cells[i].background & ~7u);
  require(strayColorBits == 0);
  if (frame.mode == DisplayMode::Text) {
    require(frame.pixels == nullptr);
    return;
  }
  require(frame.pixels != nullptr);
  if (!withPixels) return;
  const int count = frame.width() * frame.height();
  unsigned strayPixels = 0;
  if (frame.mode == DisplayMode::Cga) {
    for (int i = 0; i < count; ++i) strayPixels |= frame.pixels[i] * (15u - frame.pixels[i]);  // 0 or 15 only
  } else {
    for (int i = 0; i < count; ++i) strayPixels |= frame.pixels[i] & ~15u;
  }
  require(strayPixels == 0);
}

// Follows the keys of plain prompts with an editor of its own and checks at
// every wait that the screen row under the cursor shows the typed line around
// the cursor. Each Enter starts a new line; after a Break nothing is typed.
class EchoCheck {
 public:
  EchoCheck(const std::vector<std::string>& keys, const HeadlessPlatform& platform)
      : keys_(keys), platform_(platform) {}

  void atWait(const Screen& screen) {
    const std::size_t handed = keys_.size() - platform_.keysLeft();
    for (; taken_ < handed && !broken_; ++taken_) {
      switch (editor_.press(keys_[taken_])) {
        case LineEditor::Outcome::Accept: editor_ = LineEditor(); break;
        case LineEditor::Outcome::Break: broken_ = true; break;
        default: break;
      }
    }
    if (broken_) return;
    const std::string& text = editor_.text();
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    const auto cursor = static_cast<int>(editor_.cursor());
    for (int i = std::max(0, cursor - (column - 1)); i < static_cast<int>(text.size()); ++i) {
      const int at = column + (i - cursor);
      if (at > kColumns) break;
      require(screen.cell(row, at).code == static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
    }
  }

 private:
  const std::vector<std::string>& keys_;
  const HeadlessPlatform& platform_;
  LineEditor editor_;
  std::size_t taken_ = 0;
  bool broken_ = false;
};

// Prompts of the program's own kind, one after another, from a place the
// input chooses; every entry is printed back.
void promptsFrom(Screen& screen, std::uint8_t row, std::uint8_t column, std::uint8_t kinds) {
  screen.moveCursor(1 + row % kRows, 1 + column % kColumns);
  for (int i = 0;; ++i) {
    if (kinds >> (i % 8) & 1) {
      screen.printSingle(screen.inputNumber("Number? "), true);
    } else {
      screen.printLine(screen.inputLine("  Enter a line "));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t where = data[0], row = data[1], column = data[2], kinds = data[3];
  const std::vector<std::string> keys = keysOf(data + 4, size - 4);
  HeadlessPlatform platform(keys);
  Screen screen(platform);
  EchoCheck echo(keys, platform);
  platform.onWait = [&](const Frame& frame) {
    checkFrame(frame, false);
    if (where % 5 == 0) echo.atWait(screen);
  };
  try {
    switch (where % 5) {
      case 0: promptsFrom(screen, row, column, kinds); break;
      case 1: runTrigCalculator(screen); break;
      case 2: plane::runPolygonPlotter(screen, AdapterKind::Cga); break;
      case 3: plane::runPolygonPlotter(screen, AdapterKind::Ega); break;
      case 4: runProgram(screen); break;
    }
  } catch (const ProgramExit&) {
  } catch (const KeysExhausted&) {}
  checkFrame(screen.frame(), true);
  return 0;
}
