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

}  // namespace
