#include "sections/page_layout.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "screen/screen.h"

namespace {

constexpr std::string_view kPromptText = "Press any key to continue";
constexpr int kPromptColumn = 26;

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

void asTheMenuLeavesIt(Screen& screen) {
  screen.setColors(14, 1);
  screen.clearActive();
  screen.moveCursor(24, 48);
}

// Hands over every key of its script at the first wait, as keys typed ahead.
class TypedAheadPlatform : public Platform {
 public:
  TypedAheadPlatform(std::vector<std::string> keys, std::vector<Snapshot>& waits)
      : keys_(std::move(keys)), waits_(waits) {}

  void present(const Frame& frame) override { frame_ = frame; }
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    if (!keys.empty()) return true;
    waits_.push_back(Snapshot(frame_));
    if (typed_) throw KeysExhausted{};
    for (std::string& key : keys_) keys.push(std::move(key));
    typed_ = true;
    return true;
  }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}

 private:
  std::vector<std::string> keys_;
  std::vector<Snapshot>& waits_;
  Frame frame_;
  bool typed_ = false;
};

}  // namespace

namespace page_checks {

std::string trimmedRow(const Snapshot& page, int row) {
  const std::string text = page.row(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

HeadlessRun runSection(void (*section)(Screen&), const std::string& script) {
  return runHeadless(
      [section](Screen& screen) {
        asTheMenuLeavesIt(screen);
        section(screen);
      },
      script);
}

HeadlessRun runSectionTypedAhead(void (*section)(Screen&), const std::string& script) {
  HeadlessRun run;
  TypedAheadPlatform platform(parseKeyScript(script), run.waits);
  Screen screen(platform);
  try {
    asTheMenuLeavesIt(screen);
    section(screen);
  } catch (const KeysExhausted&) {
    run.keysExhausted = true;
  }
  run.last = Snapshot(screen.frame());
  return run;
}

void expectPage(const Snapshot& page, const PageLayout& layout) {
  std::set<int> named;
  for (const PageLayout::Text& text : layout.texts) {
    SCOPED_TRACE("row " + std::to_string(text.row));
    EXPECT_EQ(trimmedRow(page, text.row), blanks(text.column - 1) + text.text);
    named.insert(text.row);
  }

  for (const PageLayout::Paragraph& paragraph : layout.paragraphs) {
    for (int row = paragraph.firstRow; row <= paragraph.lastRow; ++row) {
      SCOPED_TRACE("paragraph row " + std::to_string(row));
      const std::string line = trimmedRow(page, row);
      const int length = static_cast<int>(line.size());
      EXPECT_EQ(line.find_first_not_of(' '), static_cast<std::size_t>(paragraph.column - 1));
      EXPECT_LE(length, layout.longestLine);
      if (layout.fullRows) {
        EXPECT_EQ(length == 80, layout.fullRows->contains(row));
      }
      if (row < paragraph.lastRow) {
        const std::string next = trimmedRow(page, row + 1).substr(static_cast<std::size_t>(paragraph.column - 1));
        const int nextWord = static_cast<int>(next.find(' ') == std::string::npos ? next.size() : next.find(' '));
        EXPECT_GT(length + 1 + nextWord, layout.longestLine) << "the next word would have fitted";
      }
      named.insert(row);
    }
  }

  {
    SCOPED_TRACE("prompt row " + std::to_string(layout.promptRow));
    EXPECT_EQ(trimmedRow(page, layout.promptRow), blanks(kPromptColumn - 1) + std::string(kPromptText));
    named.insert(layout.promptRow);
    if (layout.promptLineEnd) {
      EXPECT_EQ(page.cursor.row, layout.promptRow + 1);
      EXPECT_EQ(page.cursor.column, 1);
    } else {
      EXPECT_EQ(page.cursor.row, layout.promptRow);
      EXPECT_EQ(page.cursor.column, kPromptColumn + static_cast<int>(kPromptText.size()) + 1);
    }
  }

  for (int row = 1; row <= kRows; ++row) {
    if (!named.contains(row)) {
      EXPECT_EQ(trimmedRow(page, row), "") << "row " << row << " should be blank";
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = page.cell(row, column);
      if (cell.foreground != 14 || cell.background != 1) {
        ADD_FAILURE() << "row " << row << ", column " << column << " is not yellow on blue";
        return;
      }
    }
  }
}

}  // namespace page_checks
