/*
 * Runs the real program on a virtual display and checks how it ends or what the screen shows. Each
 * test starts the display first and the program second, so the program object is destroyed before
 * the display it draws on. Keys are typed only once the program has come to wait for one; the
 * first test does not wait for that and closes the window as soon as it has one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>

#include "support/program_on_display.h"
#include "support/virtual_display.h"

// The real program in a window on a display of its own: closed by the user
// during the opening animation and in the middle of a lesson, and switched to
// full screen and back.
namespace {

// A macro, because GTEST_SKIP and ASSERT_TRUE return from the function they stand in: inside a
// helper function they would leave only the helper and the test would run on. It also declares the
// display in the test's own scope.
#define START_DISPLAY(display, ...)                                  \
  VirtualDisplay display{__VA_ARGS__};                               \
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed"; \
  ASSERT_TRUE(display.running())

TEST(WindowRun, ClosingTheWindowDuringTheOpeningEndsTheProgramWithStatusZero) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  ASSERT_TRUE(program.started());
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u) << "no window showed a frame\n" << program.trace().text();
  display.askToClose(window);
  const int status = program.wait();
  // WEXITSTATUS has a meaning only for a process that exited by itself, so a death by signal stops
  // the test here and prints the raw status.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(WindowRun, ClosingTheWindowInTheMiddleOfALessonEndsTheProgramWithStatusZero) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitUntilWaiting()) << "the opening did not come to wait for a key";
  ASSERT_NE(program.window(), 0u) << "no window appeared";
  // Past the opening and the title, then the solid geometry lesson's first page.
  ASSERT_TRUE(program.typeEach("xy3")) << "the program did not take a key and wait again\n" << program.trace().text();
  display.askToClose(program.window());
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(WindowRun, AltEnterShowsTheWholePictureFullScreenAndBackWithoutAWindowManager) {
  // A screen wider than 4:3 leaves black bands above and below the picture.
  constexpr ScreenRect kScreen{0, 0, 1280, 1024};
  // 1280 * 3 / 4 = 960 rows of picture, which leaves (1024 - 960) / 2 = 32 black rows above and
  // below.
  constexpr ScreenRect kPicture{0, 32, 1280, 960};
  constexpr std::uint32_t kBlack = 0x000000;
  constexpr std::uint32_t kMenuBlue = 0x0000AA;
  START_DISPLAY(display, kScreen.width, kScreen.height);
  ProgramOnDisplay program(display);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitUntilWaiting()) << "the opening did not come to wait for a key";
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u) << "no window appeared";
  ASSERT_TRUE(program.typeEach("xy")) << "the program did not come to the menu";
  const ScreenRect windowed = display.placeOf(window);
  ScreenImage menu;
  // The lambda fills menu by reference, so the picture that passed the check is kept for the
  // comparison at the end. The width is tested first so that at(1, 1) is not asked of an empty
  // picture.
  ASSERT_TRUE(waitUntilShown([&] {
    menu = display.look(windowed);
    return menu.width > 2 && menu.at(1, 1) == kMenuBlue;
  })) << "the window does not show the menu";

  const int top = kPicture.y;
  const int bottom = kPicture.y + kPicture.height - 1;
  const int right = kPicture.width - 1;
  struct Spot {
    const char* name;
    int x;
    int y;
    std::uint32_t expected;
  };
  // With top 32, bottom 991 and right 1279, the blue spots lie one pixel inside the picture's
  // corners and the black ones directly beyond its edges, so a picture a few pixels short fails.
  const Spot spots[] = {
      {"band above", right, top - 1, kBlack},
      {"picture's top left", 1, top + 1, kMenuBlue},
      {"picture's top right", right - 1, top + 1, kMenuBlue},
      {"picture's bottom left", 1, bottom - 1, kMenuBlue},
      {"picture's bottom right", right - 1, bottom - 1, kMenuBlue},
      {"band below", 0, bottom + 1, kBlack},
  };
  display.pressTogether(window, {"Alt_L", "Return"});
  ScreenImage full;
  // The place is compared before the screen is read, so full stays empty until the window covers
  // the screen.
  const auto showsFullScreen = [&] {
    if (!(display.placeOf(window) == kScreen)) return false;
    full = display.look(kScreen);
    for (const Spot& spot : spots)
      if (full.at(spot.x, spot.y) != spot.expected) return false;
    return true;
  };
  // After a timeout the conditions are checked one by one to name those that failed. EXPECT lets
  // the test go on to the switch back.
  if (!waitUntilShown(showsFullScreen)) {
    EXPECT_EQ(display.placeOf(window), kScreen);
    for (const Spot& spot : spots) {
      SCOPED_TRACE(spot.name);
      if (full.width > 0) {
        EXPECT_EQ(full.at(spot.x, spot.y), spot.expected);
      }
    }
  }

  display.pressTogether(window, {"Alt_L", "Return"});
  const bool back =
      waitUntilShown([&] { return display.placeOf(window) == windowed && display.look(windowed) == menu; });
  EXPECT_TRUE(back) << "the window is not back at " << windowed << " with the picture it showed before full screen";
}

}  // namespace
