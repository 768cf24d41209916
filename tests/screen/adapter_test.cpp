#include "screen/row_prompts.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "screen/screen.h"
#include "support/headless_run.h"

namespace {

std::string trimmed(const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); }

TEST(AskAdapter, OnlyTheEKeyWithOrWithoutShiftGivesEga) {
  struct Case {
    const char* key;
    AdapterKind kind;
  };
  const Case cases[] = {
      {"e", AdapterKind::Ega},     {"E", AdapterKind::Ega},   {"c", AdapterKind::Cga},
      {"C", AdapterKind::Cga},     {"x", AdapterKind::Cga},   {"Up", AdapterKind::Cga},
      {"Enter", AdapterKind::Cga}, {"Esc", AdapterKind::Cga}, {"2", AdapterKind::Cga},
      {"F5", AdapterKind::Cga},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::optional<AdapterKind> chosen;
    const HeadlessRun run = runHeadless([&](Screen& screen) { chosen = askAdapter(screen); }, c.key);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, c.kind);
    EXPECT_EQ(run.waits.size(), 1u);
  }
}

TEST(AskAdapter, ThePromptOverwritesTheStartOfRowTwentyFiveWithoutScrolling) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        screen.printLine("The page above the prompt");
        screen.moveCursor(24, 1);
        screen.printText("Press C for CGA or E for EGA");
        screen.moveCursor(25, 1);
        screen.printText(std::string(80, 'x'));
        askAdapter(screen);
      },
      "c");
  ASSERT_EQ(run.waits.size(), 1u);
  const Snapshot& prompt = run.waits[0];
  EXPECT_EQ(prompt.row(25), std::string(25, ' ') + "Press C or E to continue " + std::string(30, 'x'));
  EXPECT_EQ(prompt.cursor.row, 25);
  EXPECT_EQ(prompt.cursor.column, 51);
  EXPECT_EQ(trimmed(prompt.row(1)), "The page above the prompt");
  EXPECT_EQ(trimmed(prompt.row(24)), "Press C for CGA or E for EGA");
  EXPECT_EQ(prompt.mode, DisplayMode::Text);
}

// Keys typed while the page is being read land in the type-ahead buffer.
class TypeAheadPlatform : public Platform {
 public:
  explicit TypeAheadPlatform(std::string key) : key_(std::move(key)) {}
  void present(const Frame&) override {}
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    if (keys.empty()) throw KeysExhausted{};
    return true;
  }
  bool pause(KeyBuffer& keys, std::chrono::milliseconds) override {
    keys.push(key_);
    return true;
  }
  void bell() override {}

 private:
  std::string key_;
};

TEST(AskAdapter, AKeyTypedAheadDecidesAtOnce) {
  for (const char* key : {"e", "c"}) {
    SCOPED_TRACE(key);
    TypeAheadPlatform platform(key);
    Screen screen(platform);
    screen.pause(std::chrono::milliseconds(500));
    EXPECT_EQ(askAdapter(screen), std::string(key) == "e" ? AdapterKind::Ega : AdapterKind::Cga);
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 51);
  }
}

}  // namespace
