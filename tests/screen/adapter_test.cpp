/*
 * Runs askAdapter in a headless screen session with scripted keys and checks both its answer and
 * the screen it leaves. The run records a snapshot in waits when the code stops for a key, so
 * their number tells whether the prompt had to wait, and the first shows the screen at that
 * moment; last holds the final screen.
 */
#include "screen/row_prompts.h"

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

TEST(AskAdapter, OnlyTheEKeyWithOrWithoutShiftGivesEga) {
  struct Case {
    const char* key;
    AdapterKind kind;
  };
  const Case cases[] = {
      {"e", AdapterKind::Ega}, {"E", AdapterKind::Ega},  {"c", AdapterKind::Cga},     {"C", AdapterKind::Cga},
      {"x", AdapterKind::Cga}, {"Up", AdapterKind::Cga}, {"Enter", AdapterKind::Cga}, {"Esc", AdapterKind::Cga},
      {"2", AdapterKind::Cga}, {"F5", AdapterKind::Cga},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Empty until askAdapter returns, so a run that ended early is told apart from an answer of
    // Cga.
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
        // Filling all 80 columns shows how far the prompt reaches: 25 spaces and 25 characters of
        // text replace columns 1 to 50, 30 x remain, and the cursor stops in column 51.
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

// A key typed while the page was being read is already in the buffer.
TEST(AskAdapter, AKeyTypedAheadDecidesAtOnce) {
  for (const auto& [key, kind] : {std::pair{"e", AdapterKind::Ega}, {"c", AdapterKind::Cga}}) {
    SCOPED_TRACE(key);
    std::optional<AdapterKind> chosen;
    const HeadlessRun run = runHeadless(
        [&](Screen& screen) {
          screen.pause(std::chrono::milliseconds(500));
          chosen = askAdapter(screen);
        },
        key, KeyDelivery::TypedAhead);
    // With the key already there no wait is recorded, so the cursor on the final screen has to
    // show that the prompt was printed all the same.
    EXPECT_TRUE(run.waits.empty());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, kind);
    EXPECT_EQ(run.last.cursor.row, 25);
    EXPECT_EQ(run.last.cursor.column, 51);
  }
}

}  // namespace
