/*
 * Compares whole screen frames and checks that the reported difference is exact: one bounding
 * rectangle for changed cells, one for changed pixels, and flags for layout and cursor. A
 * KeptFrame owns its content and hands out a view, which changeTo compares with and keep copies
 * from. FrameTracker builds on this by holding the last frame shown, so each call of show reports
 * the change since the call before. Until it holds a frame, or after forget, everything counts as
 * changed.
 */
#include <gtest/gtest.h>

#include "screen/frame.h"

namespace {

TEST(KeptFrame, AFrameChangesNothingOfItsOwnCopy) {
  KeptFrame page(DisplayMode::Ega);
  page.cell(3, 4).code = 'A';
  page.pixel(10, 20) = 14;
  // The fields are row, column, visible and insert, in that order.
  page.cursor = TextCursor{5, 6, true, false};
  const KeptFrame copy(page.view());
  EXPECT_FALSE(copy.changeTo(page.view()).any());
  EXPECT_EQ(copy, page);
  // Column 4 follows three blanks, and 3 + 1 + 76 fills the 80 columns.
  EXPECT_EQ(copy.row(3), std::string(3, ' ') + "A" + std::string(76, ' '));
}

TEST(KeptFrame, ChangedCellsAreBoundedByOneRectangle) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // row, column
    CellRect expected;
  };
  // The expected rectangle is first row, first column, height and width. In the last case the rows
  // span 2 to 9 and the columns 29 to 31, giving {2, 29, 8, 3}, although no changed cell lies in
  // its corner.
  const Case cases[] = {
      {"none", {}, CellRect{}},
      {"one", {{7, 40}}, CellRect{7, 40, 1, 1}},
      {"corners", {{1, 80}, {25, 1}}, CellRect{1, 1, 25, 80}},
      {"two in a row", {{12, 3}, {12, 9}}, CellRect{12, 3, 1, 7}},
      {"a column apart", {{2, 30}, {9, 31}, {5, 29}}, CellRect{2, 29, 8, 3}},
  };
  const KeptFrame before(DisplayMode::Text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptFrame after = before;
    // Only the background differs, so the comparison has to look at more than the character codes.
    for (const auto& [row, column] : c.changed) after.cell(row, column).background = 4;
    const FrameChange change = before.changeTo(after.view());
    EXPECT_EQ(change.cells, c.expected);
    EXPECT_TRUE(change.pixels.empty());
    EXPECT_FALSE(change.layout);
    EXPECT_EQ(change.picture(), !c.changed.empty());
  }
}

TEST(KeptFrame, ChangedPixelsAreBoundedByOneRectangle) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // x, y
    PixelRect expected;
  };
  // Here the order is x, y, width, height. The last case spans x 17 to 23 and y 40 to 47, hence 7
  // by 8; counting both ends is what adds the one.
  const Case cases[] = {
      {"none", {}, PixelRect{}},
      {"one", {{300, 150}}, PixelRect{300, 150, 1, 1}},
      {"corners", {{639, 0}, {0, 199}}, PixelRect{0, 0, 640, 200}},
      {"a glyph's worth", {{17, 40}, {23, 47}, {20, 44}}, PixelRect{17, 40, 7, 8}},
  };
  const KeptFrame before(DisplayMode::Cga);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptFrame after = before;
    for (const auto& [x, y] : c.changed) after.pixel(x, y) = 15;
    const FrameChange change = before.changeTo(after.view());
    EXPECT_EQ(change.pixels, c.expected);
    EXPECT_TRUE(change.cells.empty());
    EXPECT_EQ(change.picture(), !c.changed.empty());
    EXPECT_FALSE(change.cursor);
  }
}

TEST(KeptFrame, ANewModeChangesEverything) {
  const KeptFrame text(DisplayMode::Text);
  const KeptFrame ega(DisplayMode::Ega);
  // Frames of different modes are not compared piece by piece: the rectangles cover the new frame
  // in full, even where both are blank.
  const FrameChange change = text.changeTo(ega.view());
  EXPECT_TRUE(change.layout);
  EXPECT_EQ(change.cells, (CellRect{1, 1, kRows, kColumns}));
  EXPECT_EQ(change.pixels, (PixelRect{0, 0, 640, 350}));
  EXPECT_NE(text, ega);
  // Two graphics modes also differ in layout, not only text against graphics.
  EXPECT_TRUE(ega.changeTo(KeptFrame(DisplayMode::Cga).view()).layout);
}

TEST(KeptFrame, OnlyAShownCursorIsPartOfThePicture) {
  struct Case {
    const char* name;
    TextCursor before;
    TextCursor after;
    bool changes;
  };
  // A hidden cursor may move or change shape without counting, and equality follows the same rule.
  // Once it is shown, its position, its shape and its appearing each count.
  const Case cases[] = {
      {"hidden, moved", {3, 4, false, false}, {9, 9, false, true}, false},
      {"shown, same", {3, 4, true, false}, {3, 4, true, false}, false},
      {"shown, moved", {3, 4, true, false}, {3, 5, true, false}, true},
      {"shown, new shape", {3, 4, true, false}, {3, 4, true, true}, true},
      {"hidden, then shown", {3, 4, false, false}, {3, 4, true, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptFrame before(DisplayMode::Text);
    before.cursor = c.before;
    KeptFrame after = before;
    after.cursor = c.after;
    const FrameChange change = before.changeTo(after.view());
    EXPECT_EQ(change.cursor, c.changes);
    // A cursor change is reported apart from the picture, so moving the cursor alone asks for no
    // redrawing of cells or pixels.
    EXPECT_FALSE(change.picture());
    EXPECT_EQ(before == after, !c.changes);
  }
}

TEST(KeptFrame, KeepingAFrameReplacesWhatWasKept) {
  KeptFrame ega(DisplayMode::Ega);
  ega.pixel(5, 5) = 9;
  KeptFrame kept(DisplayMode::Text);
  kept.keep(ega.view());
  EXPECT_EQ(kept, ega);
  kept.keep(KeptFrame(DisplayMode::Text).view());
  // Going back to the text mode must drop the old pixels, and the view then offers a null pointer,
  // which a reader has to expect in that mode.
  EXPECT_TRUE(kept.pixels.empty());
  EXPECT_EQ(kept.view().pixels, nullptr);
}

TEST(FrameTracker, TheFirstFrameAndOneAfterForgettingChangeEverything) {
  KeptFrame page(DisplayMode::Ega);
  page.pixel(3, 4) = 12;
  page.cursor = {25, 10, true, false};
  FrameTracker tracker;
  EXPECT_FALSE(tracker.holdsFrame());
  struct Step {
    const char* name;
    bool forget;
    bool layout;
    bool cursor;
  };
  // The steps share one tracker and must run in this order: the second is quiet only because the
  // first was kept.
  const Step steps[] = {
      {"the first frame", false, true, true},
      {"the same frame again", false, false, false},
      {"after forgetting", true, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.forget) tracker.forget();
    const FrameChange change = tracker.show(page.view());
    EXPECT_EQ(change.layout, step.layout);
    EXPECT_EQ(change.cursor, step.cursor);
    // One lit pixel would give a 1 by 1 rectangle if the frame were compared with a blank one;
    // without a kept frame the full 640 by 350 is reported.
    EXPECT_EQ(change.pixels, (step.layout ? PixelRect{0, 0, 640, 350} : PixelRect{}));
    EXPECT_TRUE(tracker.holdsFrame());
    EXPECT_EQ(tracker.shown(), page);
  }
}

TEST(FrameTracker, SaysWhatEachFrameChangesFromTheLastShown) {
  KeptFrame page(DisplayMode::Ega);
  FrameTracker tracker;
  // Shows the blank page once, so that the steps below are measured against it and report no
  // layout change.
  tracker.show(page.view());
  struct Step {
    const char* name;
    void (*edit)(KeptFrame&);
    CellRect cells;
    PixelRect pixels;
    bool cursor;
  };
  // The edits add up on one page. The last step counts as a cursor change only because the step
  // before it made the cursor visible.
  const Step steps[] = {
      {"a character printed",
       [](KeptFrame& f) {
         f.cell(25, 18).code = '7';
         f.pixel(137, 340) = 15;
       },
       {25, 18, 1, 1},
       {137, 340, 1, 1},
       false},
      {"nothing", [](KeptFrame&) {}, {}, {}, false},
      {"the cursor shown",
       [](KeptFrame& f) {
         f.cursor = {25, 19, true, false};
       },
       {},
       {},
       true},
      {"the cursor moved, a pixel lit",
       [](KeptFrame& f) {
         f.cursor.column = 20;
         f.pixel(0, 0) = 1;
       },
       {},
       {0, 0, 1, 1},
       true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.edit(page);
    const FrameChange change = tracker.show(page.view());
    EXPECT_FALSE(change.layout);
    EXPECT_EQ(change.cells, step.cells);
    EXPECT_EQ(change.pixels, step.pixels);
    EXPECT_EQ(change.cursor, step.cursor);
    EXPECT_EQ(tracker.shown(), page);
  }
}

}  // namespace
