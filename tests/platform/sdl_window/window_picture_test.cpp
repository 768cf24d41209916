/*
 * Checks when a WindowPicture draws and what then stands in the output. The fixture keeps one text
 * frame, gives its view to show(), and has drawIfDue() ask due() before it calls draw(). The tests
 * then read pixels back from the surface, and the counts of renders, uploads and draws from
 * work(). Painting the surface over between two steps tells a skipped draw from one that repeats
 * the same picture.
 */
#include "platform/sdl_window/window_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "screen/color.h"

// The window's picture drawn by SDL's software renderer into a surface of
// the test's own: no display is needed, and the surface is what a window
// would show.
namespace {

constexpr std::uint32_t kBlue = 0x0000AA;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kMarker = 0xFF00FF;

class WindowPictureTest : public testing::Test {
 protected:
  // A 4:3 picture in an output wider than 4:3: bands at the left and right.
  static constexpr int kOutputWidth = 800;
  static constexpr int kOutputHeight = 480;
  // 480 * 4 / 3 is 640 and (800 - 640) / 2 is 80, so the picture covers x from 80 to 719.
  static constexpr int kBand = (kOutputWidth - kOutputHeight * 4 / 3) / 2;

  WindowPictureTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_RGB888),
                 SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        picture_(renderer_.get()) {
    // Blanks in colour 14 on colour 1: the picture is plain kBlue, and a cursor in the cell's own
    // foreground stands out in yellow.
    for (Cell& cell : menu_.cells) cell = Cell{' ', 14, 1};
  }

  // The pitch counts bytes, so the row is found through a byte pointer before x counts whole
  // pixels. The mask drops the byte RGB888 leaves unused.
  std::uint32_t shown(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  void paintOver() { SDL_FillRect(surface_.get(), nullptr, kMarker); }
  // What the window backend does at each wait: draw when something is due.
  void drawIfDue(bool lit = false) {
    if (picture_.due(lit)) picture_.draw(lit);
  }

  // The order of these members matters: the renderer draws into the surface and the picture uses
  // the renderer, so each is built after what it needs and destroyed before it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  WindowPicture picture_;
  KeptFrame menu_{DisplayMode::Text};
};

TEST_F(WindowPictureTest, DrawsTheFrameLetterboxedInTheOutput) {
  picture_.show(menu_.view());
  drawIfDue();
  struct Spot {
    const char* name;
    int x;
    std::uint32_t expected;
  };
  const Spot spots[] = {
      {"left band", kBand - 1, kBlack},
      {"picture's left edge", kBand, kBlue},
      {"picture's right edge", kOutputWidth - kBand - 1, kBlue},
      {"right band", kOutputWidth - kBand, kBlack},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    EXPECT_EQ(shown(spot.x, kOutputHeight / 2), spot.expected);
  }
}

TEST_F(WindowPictureTest, ASecondPresentOfTheSameFrameDrawsNothing) {
  picture_.show(menu_.view());
  drawIfDue();
  paintOver();
  // A copy, so the frame is the same by its contents and not by its address.
  const KeptFrame again = menu_;
  EXPECT_FALSE(picture_.show(again.view()));
  drawIfDue();
  EXPECT_EQ(shown(kOutputWidth / 2, kOutputHeight / 2), kMarker);
  EXPECT_EQ(picture_.work().renders, 1u);
  EXPECT_EQ(picture_.work().uploads, 1u);
  EXPECT_EQ(picture_.work().draws, 1u);
}

TEST_F(WindowPictureTest, ACursorIsDrawnOverThePictureWithoutANewUpload) {
  picture_.show(menu_.view());
  drawIfDue();
  menu_.cursor = TextCursor{1, 1, true, false};
  EXPECT_TRUE(picture_.show(menu_.view()));
  drawIfDue(true);
  // The underline of cell (1, 1) in yellow, lines 13-14 of 16 scaled by 1.2.
  EXPECT_EQ(shown(kBand + 2, 16), 0xFFFF55u);
  EXPECT_EQ(shown(kBand + 2, 12), kBlue);
  EXPECT_FALSE(picture_.due(true));
  EXPECT_TRUE(picture_.due(false)) << "the blink's dark half is drawn";
  drawIfDue(false);
  EXPECT_EQ(shown(kBand + 2, 16), kBlue);
  EXPECT_EQ(picture_.work().uploads, 1u);
  // The frame, the lit cursor and the dark half make three draws of one uploaded picture.
  EXPECT_EQ(picture_.work().draws, 3u);
}

TEST_F(WindowPictureTest, AChangedCellOrOutputIsDrawnAgain) {
  picture_.show(menu_.view());
  drawIfDue();
  menu_.cell(25, 80).code = 'X';
  picture_.show(menu_.view());
  EXPECT_TRUE(picture_.due(false));
  drawIfDue();
  EXPECT_EQ(picture_.work().renders, 2u);
  EXPECT_EQ(picture_.work().uploads, 2u);

  paintOver();
  picture_.outputChanged();
  drawIfDue();
  EXPECT_EQ(shown(kOutputWidth / 2, kOutputHeight / 2), kBlue);
  EXPECT_EQ(picture_.work().uploads, 2u) << "the kept texture is drawn again";
}

TEST_F(WindowPictureTest, BeforeTheFirstFrameTheOutputIsBlack) {
  // With the marker underneath, black can only come from a draw made without a frame.
  paintOver();
  drawIfDue();
  EXPECT_FALSE(picture_.holdsFrame());
  EXPECT_EQ(shown(kOutputWidth / 2, kOutputHeight / 2), kBlack);
}

}  // namespace
