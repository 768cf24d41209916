/*
 * Checks how a frame becomes an enlarged image for terminals that show pictures, by arithmetic
 * alone and with no terminal behind it. pictureLayoutFor turns the size of a character cell into a
 * layout: the cells covered, the image's size, and where the screen lies in it. terminalPictureOf
 * fills an image from a frame by that layout, while cropped and cellsShowing translate between
 * cells and pixels with it. An image therefore has to be used with the layout it was made from.
 */
#include "platform/terminal/terminal_picture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The shape aimed at is that of the old screen, whatever the frame's own 640x350 would suggest.
// The full width is taken instead where a strict 4:3 would leave fewer than 640 columns.
TEST(PictureLayout, KeepsTheScreenFourByThreeCentredInTheCells) {
  struct Case {
    TerminalPixelSize cell;
    int left, top, width, height;
  };
  // For 10x20 cells the image is 800x500: 500 * 4 / 3 gives 666, and (800 - 666) / 2 leaves 67 at
  // the left. For 10x40 it is 800x1000: the width allows 600 lines, with 200 above and below.
  const Case cases[] = {
      {{10, 20}, 67, 0, 666, 500},                               // xterm's 10x20 font: wider than 4:3
      {{8, 19}, 0, 0, 640, 475},                                 // kitty at 10 points: 633 wide would lose 7 columns
      {{8, 18}, 0, 0, 640, 450},                                 // Konsole: 600 wide would lose every 16th column
      {{8, 16}, 0, 0, 640, 400},    {{10, 24}, 0, 0, 800, 600},  // four by three exactly
      {{10, 40}, 0, 200, 800, 600},                              // tall cells: black above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell.width << "x" << c.cell.height);
    const PictureLayout layout = pictureLayoutFor(c.cell, {640, 350});
    // The image fills its cells completely; where the screen is smaller, the rest is margin.
    EXPECT_EQ(layout.size.width, 80 * c.cell.width);
    EXPECT_EQ(layout.size.height, 25 * c.cell.height);
    EXPECT_EQ(layout.screen.x, c.left);
    EXPECT_EQ(layout.screen.y, c.top);
    EXPECT_EQ(layout.screen.width, c.width);
    EXPECT_EQ(layout.screen.height, c.height);
  }
}

// A limit cuts whole cells, as many as needed and evenly from both sides, and gives no picture
// once the frame's own pixels no longer fit.
TEST(PictureLayout, FitsInsideTheLargestPictureTheTerminalTakes) {
  struct Case {
    const char* name;
    TerminalPixelSize cell;
    TerminalPixelSize largest;
    CellRect cells;  // empty: no picture
  };
  // The rectangles are row, column, rows, columns, counted from 1. With 13x29 cells 1000 / 13
  // allows 76 columns, so two are left out on each side and the first is 3. With 16x48 cells 62
  // columns and 20 rows fit, starting at column 10 and row 3. A width of 600 is under 640, so
  // nothing is shown.
  const Case cases[] = {
      {"no limit said", {13, 29}, {}, {1, 1, 25, 80}},
      {"within the limit", {10, 20}, {1000, 1000}, {1, 1, 25, 80}},
      {"larger text: the middle 76 columns", {13, 29}, {1000, 1000}, {1, 3, 25, 76}},
      {"both ways", {16, 48}, {1000, 1000}, {3, 10, 20, 62}},
      {"less than 640x350 left", {10, 20}, {600, 1000}, {}},
      {"a limit the cells keep within", {10, 20}, {900, 600}, {1, 1, 25, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = pictureLayoutFor(c.cell, {640, 350}, c.largest);
    EXPECT_EQ(layout.empty(), c.cells.empty());
    // An empty layout has no sizes worth comparing.
    if (layout.empty()) continue;
    EXPECT_EQ(layout.cells, c.cells);
    EXPECT_EQ(layout.size.width, c.cells.columns * c.cell.width);
    EXPECT_EQ(layout.size.height, c.cells.rows * c.cell.height);
    // A largest size of zero stands for no limit.
    if (c.largest.width > 0) {
      EXPECT_LE(layout.size.width, c.largest.width);
      EXPECT_LE(layout.size.height, c.largest.height);
    }
    EXPECT_LE(layout.screen.x + layout.screen.width, layout.size.width);
    EXPECT_LE(layout.screen.y + layout.screen.height, layout.size.height);
  }
}

TEST(PictureLayout, CellsGivingFewerPixelsThanTheModeGiveNoPictureAndOthersShowThemAll) {
  struct Case {
    const char* name;
    TerminalPixelSize cell;
    PixelSize frame;
    bool picture;
  };
  // The cells must give at least the frame's pixels both ways: 6x13 gives 480x325, too narrow for
  // either mode, and 8x13 gives 640x325, 25 lines short of 350. The 8x14 and 8x8 cells fit their
  // modes exactly.
  const Case cases[] = {
      {"xterm's default 6x13 font, sixteen colours", {6, 13}, {640, 350}, false},
      {"xterm's default 6x13 font, two colours", {6, 13}, {640, 200}, false},
      {"foot's 7x16 cells", {7, 16}, {640, 350}, false},
      {"a row of pixels short", {8, 13}, {640, 350}, false},
      {"the mode's own cells", {8, 14}, {640, 350}, true},
      {"Konsole's 8x18 cells, two colours", {8, 18}, {640, 200}, true},
      {"the two-colour mode's own cells", {8, 8}, {640, 200}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = pictureLayoutFor(c.cell, c.frame);
    EXPECT_EQ(!layout.empty(), c.picture);
    if (layout.empty()) continue;
    // The frame is never shrunk, so each of its pixels has at least one image pixel.
    EXPECT_GE(layout.screen.width, c.frame.width);
    EXPECT_GE(layout.screen.height, c.frame.height);
    EXPECT_LE(layout.screen.right(), layout.size.width);
    EXPECT_LE(layout.screen.bottom(), layout.size.height);
  }
}

TEST(PictureLayout, SizesNoRealScreenHasGiveNoPicture) {
  // Zero and negative sizes are refused as well as huge ones. The last two are just over the limit
  // on one axis each: 103 * 80 = 8240 wide and 328 * 25 = 8200 high.
  const TerminalPixelSize cells[] = {{0, 0},    {10, 0},   {-8, 16},  {65535, 65535}, {1000, 500},
                                     {257, 20}, {10, 513}, {103, 20}, {20, 328}};
  for (const TerminalPixelSize cell : cells) {
    SCOPED_TRACE(::testing::Message() << cell.width << "x" << cell.height);
    EXPECT_TRUE(pictureLayoutFor(cell, {640, 350}).empty());
  }
  // One pixel less per cell on each axis than the last two sizes above, and the picture is made.
  EXPECT_FALSE(pictureLayoutFor({102, 327}, {640, 350}).empty());  // the largest picture made: 8160x8175
}

// A sixteen-colour frame whose pixels are stripes one pixel wide, across or down.
struct StripedFrame {
  std::array<Cell, kRows * kColumns> cells{};
  std::vector<std::uint8_t> pixels;
  // It points into the two members above, so a copy would still refer to the original's cells; use
  // the object where it was built.
  Frame frame;

  explicit StripedFrame(bool across) {
    frame.mode = DisplayMode::Ega;
    frame.cells = cells.data();
    // The colours run from 1 to 15 and start again, so neighbouring stripes always differ and none
    // is 0, the black of the margin.
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) pixels.push_back(static_cast<std::uint8_t>(((across ? y : x) % 15) + 1));
    // Taken only after the last push_back, since a growing vector may move its storage.
    frame.pixels = pixels.data();
  }
};

// The lengths of the runs of equal pixels along the middle row or column.
std::vector<int> runs(const IndexedImage& image, const PictureLayout& layout, bool across) {
  std::vector<int> lengths;
  // Stripes lying across are counted going down the screen, upright ones going along it.
  const int count = across ? layout.screen.height : layout.screen.width;
  std::uint8_t last = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t pixel = across ? image.at(layout.screen.x + layout.screen.width / 2, layout.screen.y + i)
                                      : image.at(layout.screen.x + i, layout.screen.y + layout.screen.height / 2);
    // The first pixel must open a run even if it equals the 0 that `last` starts with; otherwise
    // back() would be called on an empty vector.
    if (i == 0 || pixel != last) lengths.push_back(0);
    ++lengths.back();
    last = pixel;
  }
  return lengths;
}

TEST(TerminalPicture, ShowsEveryFramePixelEnlargedAsEvenlyAsTheSizeAllows) {
  for (const TerminalPixelSize cell :
       {TerminalPixelSize{10, 20}, TerminalPixelSize{8, 19}, TerminalPixelSize{12, 30}}) {
    const PictureLayout layout = pictureLayoutFor(cell, {640, 350});
    for (const bool across : {false, true}) {
      SCOPED_TRACE(::testing::Message() << cell.width << "x" << cell.height << (across ? " rows" : " columns"));
      const StripedFrame striped(across);
      const IndexedImage image = terminalPictureOf(striped.frame, layout);
      const std::vector<int> lengths = runs(image, layout, across);
      // As neighbouring stripes differ, each run is one frame pixel enlarged. A lost row or column
      // would make the count too small.
      EXPECT_EQ(lengths.size(), static_cast<std::size_t>(across ? 350 : 640));
      const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
      // With 12x30 cells, for instance, 350 rows are spread over 720 lines, so each gets two or
      // three.
      EXPECT_LE(*longest - *shortest, 1);
    }
  }
}

TEST(TerminalPicture, IsBlackAroundTheScreen) {
  const PictureLayout layout = pictureLayoutFor({10, 20}, {640, 350});
  const StripedFrame striped(false);
  const IndexedImage image = terminalPictureOf(striped.frame, layout);
  for (int y = 0; y < layout.size.height; ++y) {
    // The screen covers columns 67 to 732 of 800, so columns 66 and 733 are the margin's nearest
    // ones. No stripe is 0, which makes the last check prove that the screen starts exactly at 67.
    ASSERT_EQ(image.at(layout.screen.x - 1, y), 0);
    ASSERT_EQ(image.at(layout.screen.x + layout.screen.width, y), 0);
    ASSERT_NE(image.at(layout.screen.x, y), 0);
  }
}

TEST(TerminalPicture, DrawsTheLineInputCursorInWhite) {
  std::array<Cell, kRows * kColumns> cells{};
  // All black, so whatever is lit in the image comes from the cursor.
  std::vector<std::uint8_t> pixels(640 * 350, 0);
  Frame frame;
  frame.mode = DisplayMode::Ega;
  frame.cells = cells.data();
  frame.pixels = pixels.data();
  frame.cursor = {3, 5, true, false};
  const PictureLayout layout =
      pictureLayoutFor({16, 28}, {640, 350});  // the 640x350 screen twice over, on 1280x700 cells
  const IndexedImage image = terminalPictureOf(frame, layout);
  // The underline is the cell's 12th and 13th scan line of 14, cell (3, 5)
  // starting at pixel (32, 28) of the frame.
  const int left = layout.screen.x + 32 * layout.screen.width / 640;
  // The lines just above and below the underline are checked too, so one too thick or out of place
  // fails.
  for (const auto& [y, lit] : {std::pair{28 + 10, false}, {28 + 11, true}, {28 + 12, true}, {28 + 13, false}}) {
    // The middle of frame row y, kept in whole numbers: (y + 1/2) * height / 350 with both sides
    // doubled. For y = 39 and a height of 700 this is 79, inside the image rows 78 and 79 that
    // show it.
    const int row = layout.screen.y + (2 * y + 1) * layout.screen.height / 700;
    SCOPED_TRACE(::testing::Message() << "frame row " << y);
    EXPECT_EQ(image.at(left + 1, row), lit ? 15 : 0);
  }
}

TEST(TerminalPicture, CellsShowingChangedPixelsHoldEveryImagePixelThatShowsThem) {
  struct Case {
    const char* name;
    TerminalPixelSize cell;
    PixelRect pixels;  // of the 640x350 frame
  };
  const Case cases[] = {
      {"one pixel, enlarged", {10, 20}, {320, 175, 1, 1}},      {"a glyph at the prompt", {10, 20}, {136, 336, 8, 14}},
      {"one pixel, widened", {8, 18}, {101, 57, 1, 1}},         {"the corners", {8, 19}, {0, 0, 640, 350}},
      {"in a block the limit cut", {13, 29}, {600, 10, 40, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit applies to each case but cuts only the 13x29 cells, which would be 1040 pixels
    // wide. There the picture starts at column 3, and the answer has to count from it.
    const PictureLayout layout = pictureLayoutFor(c.cell, {640, 350}, {1000, 1000});
    // An oracle: the frame with the pixels changed, and every cell whose image differs.
    StripedFrame striped(true);
    // No pixel of the stripes is 0, so setting any of them to 0 is sure to change the image.
    const IndexedImage before = terminalPictureOf(striped.frame, layout);
    for (int y = c.pixels.y; y < c.pixels.bottom(); ++y)
      for (int x = c.pixels.x; x < c.pixels.right(); ++x) striped.pixels[static_cast<std::size_t>(y) * 640 + x] = 0;
    const IndexedImage after = terminalPictureOf(striped.frame, layout);
    // Starts empty and grows to the smallest rectangle around the changed cells. Image pixels
    // become terminal cells by division plus the picture's first cell: x = 30 in cells 13 wide is
    // column 3 + 2 = 5.
    CellRect differing;
    for (int y = 0; y < layout.size.height; ++y)
      for (int x = 0; x < layout.size.width; ++x)
        if (before.at(x, y) != after.at(x, y))
          differing = unite(
              differing, CellRect{layout.cells.row + y / c.cell.height, layout.cells.column + x / c.cell.width, 1, 1});
    // Must match exactly: a cell too few would leave old pixels on the terminal, and one too many
    // would be sent for nothing.
    EXPECT_EQ(cellsShowing(layout, c.pixels, {640, 350}), differing);
  }
  EXPECT_TRUE(cellsShowing(pictureLayoutFor({10, 20}, {640, 350}), {}, {640, 350}).empty());
}

TEST(TerminalPicture, ACropIsTheImageUnderItsCells) {
  const PictureLayout layout = pictureLayoutFor({10, 20}, {640, 350});
  const StripedFrame striped(true);
  const IndexedImage image = terminalPictureOf(striped.frame, layout);
  // Two rows and two columns from row 3, column 5. With 10x20 cells that is 20x40 pixels starting
  // at image pixel (40, 40), so (0, 19) of the part is (40, 59) of the whole.
  const IndexedImage part = cropped(image, layout, {3, 5, 2, 2});
  EXPECT_EQ(part.width, 20);
  EXPECT_EQ(part.height, 40);
  EXPECT_EQ(part.at(0, 19), image.at(40, 59));
  EXPECT_EQ(part.at(19, 39), image.at(59, 79));
}

}  // namespace
