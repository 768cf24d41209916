/*
 * Checks three choices made from plain values, with no display opened: which SDL video drivers to
 * try, whether to draw without the GPU, and how large the first window should be. Each test runs a
 * table of cases through one function, and the trace names the inputs of a failing row.
 */
#include "platform/sdl_window/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowDesktop, TriesOnlyTheDesktopsThatAreAnnounced) {
  struct Case {
    const char* display;
    const char* waylandDisplay;
    std::string expected;
  };
  // With both displays announced, Wayland comes before X11 in the comma-separated list.
  const Case cases[] = {
      {":0", nullptr, "x11"}, {nullptr, "wayland-0", "wayland"}, {":0", "wayland-0", "wayland,x11"}, {"", "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.display ? c.display : "unset") << " / "
                                      << (c.waylandDisplay ? c.waylandDisplay : "unset"));
    EXPECT_EQ(desktopVideoDrivers(c.display, c.waylandDisplay), c.expected);
  }
}

TEST(WindowDesktop, DrawsWithoutTheGpuOnX11WhereNoneCanBeReachedOrTheDisplayIsRemote) {
  struct Case {
    const char* videoDriver;
    const char* display;
    bool gpuUsable;
    bool expected;
  };
  // A host name before the colon, even localhost, counts as remote and overrides a usable GPU;
  // "unix:0.0" counts as local. The Wayland row stays false even without a usable GPU.
  const Case cases[] = {
      {"x11", ":0", true, false},       {"x11", ":0", false, true},
      {"x11", "unix:0.0", true, false}, {"x11", "localhost:10.0", true, true},
      {"x11", "lab-7:0", true, true},   {"wayland", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.videoDriver << " " << c.display << " gpu " << c.gpuUsable);
    EXPECT_EQ(drawWithoutGpu(c.videoDriver, c.display, c.gpuUsable), c.expected);
  }
}

TEST(WindowDesktop, FirstWindowIsTheLargest4By3SizeThatFitsTheWorkAreaWithItsFrame) {
  struct Case {
    PixelSize workArea;
    PixelSize frame;
    PixelSize expected;
  };
  // The 90% is taken from the whole work area, before the frame: 740 gives 666, hence 888x666.
  // Sizes are whole multiples of 4x3: 90% of 768 is 691, which drops to 690, hence 920x690.
  const Case cases[] = {
      {{1366, 768}, {0, 0}, {920, 690}},    // no window manager: 90% of the height
      {{1366, 740}, {2, 30}, {888, 666}},   // a panel and a frame
      {{1280, 1024}, {0, 0}, {1152, 864}},  // 90% of the width
      {{1280, 994}, {10, 40}, {1152, 864}}, {{1920, 1050}, {4, 30}, {1260, 945}}, {{3840, 2110}, {8, 60}, {2532, 1899}},
      {{800, 600}, {0, 0}, {720, 540}},     {{700, 500}, {0, 0}, {640, 480}},  // never below 640x480
      {{0, 0}, {0, 0}, {640, 480}},                                            // nothing known of the desktop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.workArea.width << "x" << c.workArea.height);
    EXPECT_EQ(firstWindowSize(c.workArea, c.frame), c.expected);
  }
}

}  // namespace
