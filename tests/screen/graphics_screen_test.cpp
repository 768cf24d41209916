// The graphics canvas as the sections meet it: through the Screen, with the
// text grid drawn into the picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.h"
#include "screen/font.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "support/headless_run.h"
#include "support/pixel_art.h"
#include "support/screen_text.h"

namespace {

// Labels the traces of the loops over both kinds; whatever is not Cga is named Ega.
const char* nameOf(AdapterKind kind) { return kind == AdapterKind::Cga ? "Cga" : "Ega"; }

// Googletest builds a new fixture for each test, so mode, viewport, grid and cursor start afresh
// and no test depends on another. The tests change things through the Screen and read the results
// from its cell grid and from the canvas pixels, two records that have to agree.
class GraphicsScreen : public ::testing::Test {
 protected:
  // Declared before the screen because members are constructed in declaration order and the screen
  // is built on the platform.
  HeadlessPlatform platform{{}};
  Screen screen{platform};
  const GraphicsCanvas& canvas() const { return screen.canvas(); }

  // Reads the character codes of the grid, not the picture. Blanks at the end are dropped but
  // leading ones stay, so text printed at column 26 comes back behind 25 blanks.
  std::string rowText(int row) const {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) text += static_cast<char>(screen.cell(row, column).code);
    return trimmed(text);
  }
  // The pixels of text cell (row, column).
  std::vector<std::uint8_t> cellPixels(int row, int column) const {
    // Collected line by line from the top, left to right, so that two cells, or a cell and a glyph
    // built in the same order, compare as plain vectors. Rows and columns count from 1 and pixels
    // from 0: with cells 14 pixels high, row 25 and column 26 give y 336 to 349 and x 200 to 207.
    std::vector<std::uint8_t> pixels;
    const int h = canvas().cellHeight();
    for (int y = (row - 1) * h; y < row * h; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x) pixels.push_back(canvas().pixel(x, y));
    return pixels;
  }
  // A lesson page: a heading, a prompt on row 25 and a circle in a bordered viewport.
  void drawLessonPage() {
    // Has to come first: setting a viewport in the text mode ends the program with an error
    // report.
    screen.setGraphicsMode(AdapterKind::Ega);
    screen.printText("Points, lines and circles");
    screen.moveCursor(25, 26);
    screen.printText("Press any key to continue");
    // The window maps world (0, 0) to the middle of the viewport set next: x = (40 + 600) / 2 =
    // 320 and y = (90 + 300) / 2 = 195. That is the point the tests expect as the last one after a
    // clear.
    screen.setWorldWindow(-100, -100, 100, 100);
    screen.setViewport(40, 90, 600, 300, 2);
    screen.drawCircle(0, 0, 50);
    // The diagonal runs from corner to corner of the window, so the viewport's middle is lit
    // before a test clears it.
    screen.drawLine(-100, -100, 100, 100);
  }
};

TEST_F(GraphicsScreen, ClearActiveWithAViewportKeepsTheTextRowsTheBorderAndTheCursor) {
  drawLessonPage();
  // Pixels are saved as well as text, since a clear could leave the grid intact and still damage
  // the drawn letters.
  const std::vector<std::uint8_t> heading = cellPixels(1, 1);
  const std::vector<std::uint8_t> prompt = cellPixels(25, 26);
  screen.clearActive();
  EXPECT_EQ(rowText(1), "Points, lines and circles");
  EXPECT_EQ(rowText(25), std::string(25, ' ') + "Press any key to continue");
  EXPECT_EQ(cellPixels(1, 1), heading);
  EXPECT_EQ(cellPixels(25, 26), prompt);
  EXPECT_EQ(screen.cursorRow(), 25);
  // The prompt has 25 characters and began at column 26, so the cursor stands at 26 + 25 = 51.
  EXPECT_EQ(screen.cursorColumn(), 51);
  // The viewport's edges belong to it, hence the inclusive bounds. The border lies one pixel
  // outside, which is why (39, 89) and (601, 301) keep colour 2.
  for (int y = 90; y <= 300; ++y)
    for (int x = 40; x <= 600; ++x) ASSERT_EQ(canvas().pixel(x, y), 0) << x << "," << y;
  EXPECT_EQ(canvas().pixel(39, 89), 2);
  EXPECT_EQ(canvas().pixel(601, 301), 2);
  EXPECT_EQ(canvas().lastPoint(), (PixelPoint{320, 195}));
}

TEST_F(GraphicsScreen, ClearViewportIsTheSameAsClearActive) {
  drawLessonPage();
  // Repeats the main checks of the clearActive test on the other call; with a viewport set, both
  // empty its inside and leave text, border and cursor.
  screen.clearViewport();
  EXPECT_EQ(rowText(1), "Points, lines and circles");
  EXPECT_EQ(canvas().pixel(320, 195), 0);
  EXPECT_EQ(canvas().pixel(39, 89), 2);
  EXPECT_EQ(screen.cursorColumn(), 51);
}

TEST_F(GraphicsScreen, ClearWholeWipesTextBorderAndFigureAndSendsTheCursorHome) {
  drawLessonPage();
  screen.clearWhole();
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(rowText(row), "") << row;
  EXPECT_EQ(litCount(canvas()), 0);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // Only the picture and the text go. The viewport stays in force, and the last point returns to
  // its middle, not to the middle of the screen.
  EXPECT_EQ(canvas().viewport(), (Viewport{40, 90, 600, 300}));
  EXPECT_EQ(canvas().lastPoint(), (PixelPoint{320, 195}));
}

TEST_F(GraphicsScreen, ClearsWithoutAViewportWipeEverything) {
  // With no viewport set the two calls have the whole screen to clear, so text goes too and the
  // cursor moves home. The second round sets the mode it is already in, which by itself clears
  // nothing.
  for (bool viaViewport : {false, true}) {
    SCOPED_TRACE(viaViewport ? "clearViewport" : "clearActive");
    screen.setGraphicsMode(AdapterKind::Cga);
    screen.moveCursor(5, 5);
    screen.printText("Label");
    screen.drawCircle(320, 100, 60);
    if (viaViewport) {
      screen.clearViewport();
    } else {
      screen.clearActive();
    }
    EXPECT_EQ(rowText(5), "");
    EXPECT_EQ(litCount(canvas()), 0);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST_F(GraphicsScreen, ModeChangesClearTheGridAndSettingTheSameModeKeepsIt) {
  screen.setGraphicsMode(AdapterKind::Ega);
  screen.printText("Kept");
  screen.plot(5, 5);
  // Setting the current mode again must keep both the letters and the plotted point; the change to
  // Cga further down is what empties them.
  screen.setGraphicsMode(AdapterKind::Ega);
  EXPECT_EQ(rowText(1), "Kept");
  EXPECT_EQ(canvas().pixel(5, 5), 15);
  screen.setGraphicsMode(AdapterKind::Cga);
  EXPECT_EQ(rowText(1), "");
  EXPECT_EQ(litCount(canvas()), 0);
  EXPECT_EQ(screen.mode(), DisplayMode::Cga);
  EXPECT_EQ(screen.frame().height(), 200);
}

TEST_F(GraphicsScreen, TextOverAFigureReplacesWholeCellsAndALineEndDrawsNothing) {
  for (AdapterKind kind : {AdapterKind::Cga, AdapterKind::Ega}) {
    SCOPED_TRACE(nameOf(kind));
    screen.setTextMode();
    screen.setGraphicsMode(kind);
    const int h = canvas().cellHeight();
    // Fills the top six text rows with colour, so that a cell blanked by printing stands out
    // against its surroundings.
    for (int y = 0; y < 6 * h; ++y) screen.drawLine(0, y, 639, y, 4);
    const std::vector<std::uint8_t> before = canvas().pixels();

    screen.moveCursor(3, 1);
    // An empty line moves the cursor from row 3 to row 4 without painting blanks over the rest of
    // the row, so the whole picture has to equal the saved one.
    screen.printLine("");
    EXPECT_EQ(canvas().pixels(), before);
    EXPECT_EQ(screen.cursorRow(), 4);

    screen.moveCursor(3, 5);
    // Blanks are drawn like other characters: the cells in columns 5 and 6 turn to 0 throughout,
    // while column 7 keeps the fill. Colour 4 reads back as 15 in Cga and as 4 in Ega.
    screen.printText("  ");
    EXPECT_EQ(cellPixels(3, 5), std::vector<std::uint8_t>(8 * h, 0));
    EXPECT_EQ(cellPixels(3, 6), std::vector<std::uint8_t>(8 * h, 0));
    EXPECT_EQ(cellPixels(3, 7), std::vector<std::uint8_t>(8 * h, kind == AdapterKind::Cga ? 15 : 4));

    screen.moveCursor(2, 2);
    screen.printText("A");
    // The expected cell comes from the canvas's own font, 15 where the glyph is lit and 0
    // elsewhere. The zeros matter: the fill must not show through between the strokes.
    std::vector<std::uint8_t> glyph;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 8; ++x) glyph.push_back(canvas().font().lit('A', x, y) ? 15 : 0);
    EXPECT_EQ(cellPixels(2, 2), glyph);
    EXPECT_EQ(screen.cell(2, 2).code, 'A');
  }
}

TEST_F(GraphicsScreen, DrawingOverTextChangesTheTextsPixels) {
  screen.setGraphicsMode(AdapterKind::Ega);
  screen.printText("Label");
  // In Ega text row 1 covers y 0 to 13, so the line at y 7 crosses the letters. The pixels change
  // while the grid still holds the character.
  screen.drawLine(0, 7, 639, 7, 12);
  EXPECT_EQ(canvas().pixel(3, 7), 12);
  EXPECT_EQ(screen.cell(1, 1).code, 'L');
}

TEST_F(GraphicsScreen, ALineEndOnRowTwentyFourScrollsThePictureOfTheTextRows) {
  for (AdapterKind kind : {AdapterKind::Cga, AdapterKind::Ega}) {
    SCOPED_TRACE(nameOf(kind));
    screen.setTextMode();
    screen.setGraphicsMode(kind);
    const int h = canvas().cellHeight();
    screen.setViewport(100, 20, 500, canvas().height() - 20);
    // Without a world window the coordinates count from the viewport's corner, so x 200 is pixel
    // 100 + 200 = 300. The ends lie outside and are cut off, leaving the column lit from y 20 to
    // height - 20.
    screen.drawLine(200, -20, 200, canvas().height());
    screen.moveCursor(24, 1);
    screen.printText("Bottom");
    screen.moveCursor(25, 1);
    screen.printText("Row 25");
    const std::vector<std::uint8_t> bottom = cellPixels(24, 1);
    const std::vector<std::uint8_t> lastRow = cellPixels(25, 1);

    // The line end on row 24 is what scrolls; column 10 shows that the cursor need not be at the
    // end of the text.
    screen.moveCursor(24, 10);
    screen.printLine("");
    EXPECT_EQ(rowText(23), "Bottom");
    EXPECT_EQ(rowText(24), "");
    EXPECT_EQ(rowText(25), "Row 25");
    EXPECT_EQ(cellPixels(23, 1), bottom);
    EXPECT_EQ(cellPixels(25, 1), lastRow);
    const int height = canvas().height();
    const auto litBefore = [&](int y) { return y >= 20 && y <= height - 20; };
    for (int y = 0; y < height; ++y) {
      // Rows 1 to 23 show what stood one cell lower, row 24 is blank and row 25 is untouched. In
      // Cga, with h = 8 and height 200, the column lit from 20 to 180 ends up at 12 to 172. It now
      // starts above the viewport, so the scroll is not confined to it.
      const bool lit = y < 23 * h ? litBefore(y + h) : y >= 24 * h && litBefore(y);
      EXPECT_EQ(canvas().pixel(300, y) != 0, lit) << y;
    }
    EXPECT_EQ(canvas().viewport(), (Viewport{100, 20, 500, canvas().height() - 20}));
  }
}

TEST(GraphicsScreenFaults, AFailingCanvasOperationEndsWithTheErrorReport) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> call;
    const char* message;
  };
  // Puts the mode change in front of a call. The inner lambda captures the call by copy because it
  // outlives the parameter.
  const auto inEga = [](std::function<void(Screen&)> call) {
    return [call](Screen& screen) {
      screen.setGraphicsMode(AdapterKind::Ega);
      call(screen);
    };
  };
  // The values sit just past a limit or make a range empty: Ega's last line is 349, so y 350 is
  // outside, and 7.0 is more than a full turn of about 6.28. The last two cases stay in the text
  // mode on purpose.
  const Case cases[] = {
      {"viewport of equal x", inEga([](Screen& s) { s.setViewport(10, 10, 10, 20); }), "Illegal function call"},
      {"viewport beyond the screen", inEga([](Screen& s) { s.setViewport(0, 0, 639, 350); }), "Illegal function call"},
      {"window of equal y", inEga([](Screen& s) { s.setWorldWindow(-1, 3, 1, 3); }), "Illegal function call"},
      {"negative radius", inEga([](Screen& s) { s.drawCircle(0, 0, -5); }), "Illegal function call"},
      {"angle beyond the full turn", inEga([](Screen& s) { s.drawCircle(0, 0, 5, {.start = 7.0f}); }),
       "Illegal function call"},
      {"radius beyond the pixel range", inEga([](Screen& s) { s.drawCircle(0, 0, 1e6f); }), "Overflow"},
      {"plot in the text mode", [](Screen& s) { s.plot(1, 1); }, "Illegal function call"},
      {"viewport in the text mode", [](Screen& s) { s.setViewport(1, 1, 9, 9); }, "Illegal function call"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The "x" is the key that the report waits for before the program ends.
    const HeadlessRun run = runHeadless(c.call, "x");
    ASSERT_TRUE(run.exitStatus.has_value());
    EXPECT_EQ(*run.exitStatus, kExitFatalError);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the module name that follows is left open.
    EXPECT_EQ(run.last.row(2).rfind(std::string(c.message) + " in module ", 0), 0u) << run.last.row(2);
    EXPECT_EQ(trimmed(run.last.row(4)), "Hit any key to return to system");
  }
}

TEST(GraphicsScreenFaults, TheReportInAGraphicsModeIsDrawnIntoThePicture) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        screen.setGraphicsMode(AdapterKind::Cga);
        screen.drawCircle(0, 0, -1);
      },
      "x");
  EXPECT_EQ(run.last.mode, DisplayMode::Cga);
  // The report starts on text row 2, and Cga cells are 8 pixels high, so its first lit line can be
  // no higher than (2 - 1) * 8 = 8. The refused circle has drawn nothing above it.
  EXPECT_EQ(litExtent(run.last).top, 8);
  EXPECT_EQ(run.last.row(2).substr(0, 21), "Illegal function call");
}

}  // namespace
