#include "platform/sdl_window/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowDesktop, TriesOnlyTheDesktopsThatAreAnnounced) {
  struct Case {
    const char* display;
    const char* waylandDisplay;
    std::string expected;
  };
  const Case cases[] = {
      {":0", nullptr, "x11"},
      {nullptr, "wayland-0", "wayland"},
      {":0", "wayland-0", "x11,wayland"},
      {"", "", ""},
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
  const Case cases[] = {
      {"x11", ":0", true, false},
      {"x11", ":0", false, true},
      {"x11", "unix:0.0", true, false},
      {"x11", "localhost:10.0", true, true},
      {"x11", "lab-7:0", true, true},
      {"wayland", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.videoDriver << " " << c.display << " gpu " << c.gpuUsable);
    EXPECT_EQ(drawWithoutGpu(c.videoDriver, c.display, c.gpuUsable), c.expected);
  }
}

}  // namespace
