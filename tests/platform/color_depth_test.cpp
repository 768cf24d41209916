/*
 * Checks the two steps from the environment to a terminal's colour codes. The first turns the pair
 * of terminal name and colour hint into a depth; the second writes a palette index as escape
 * parameters for that depth. The search for the nearest of 256 colours, which the middle depth
 * relies on, is also checked by itself.
 */
#include "platform/terminal/color_depth.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorDepth, IsDecidedFromTermAndColorterm) {
  struct Case {
    const char* term;
    const char* colorTerm;
    ColorDepth expected;
  };
  // A known colour hint outranks the name, so xterm-256color with truecolor gives TrueColor, while
  // an unknown hint such as "yes" leaves the name to decide.
  const Case cases[] = {
      {"xterm-256color", "truecolor", ColorDepth::TrueColor},
      {"tmux-256color", "24bit", ColorDepth::TrueColor},
      {"xterm-direct", "", ColorDepth::TrueColor},
      {"xterm-kitty", "", ColorDepth::TrueColor},
      {"xterm-256color", "", ColorDepth::Palette256},
      {"screen-256color", "", ColorDepth::Palette256},
      {"tmux-256color", "", ColorDepth::Palette256},
      {"xterm", "", ColorDepth::Sixteen},
      {"screen", "", ColorDepth::Sixteen},
      {"linux", "", ColorDepth::Sixteen},
      {"vt100", "", ColorDepth::Sixteen},
      {"", "", ColorDepth::Sixteen},
      {"xterm", "yes", ColorDepth::Sixteen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " / " + c.colorTerm);
    EXPECT_EQ(colorDepthFor(c.term, c.colorTerm), c.expected);
  }
}

TEST(ColorDepth, WritesEachPaletteColourForTheDepth) {
  struct Case {
    ColorDepth depth;
    int index;
    bool background;
    const char* expected;
  };
  // At sixteen colours the PC and ANSI orders differ: blue as background is 40 + 4, and bright
  // colours move to 90 or 100, so white as background is 100 + 7.
  const Case cases[] = {
      {ColorDepth::TrueColor, color::kYellow, false, "38;2;255;255;85"},
      {ColorDepth::TrueColor, color::kBlue, true, "48;2;0;0;170"},
      {ColorDepth::TrueColor, color::kBrown, false, "38;2;170;85;0"},
      {ColorDepth::Palette256, color::kBlack, true, "48;5;16"},
      {ColorDepth::Palette256, color::kWhite, false, "38;5;231"},
      {ColorDepth::Palette256, color::kBlue, true, "48;5;19"},
      {ColorDepth::Palette256, color::kDarkGrey, false, "38;5;240"},
      {ColorDepth::Palette256, color::kLightGrey, false, "38;5;248"},
      {ColorDepth::Sixteen, color::kBlue, true, "44"},
      {ColorDepth::Sixteen, color::kRed, false, "31"},
      {ColorDepth::Sixteen, color::kBrown, false, "33"},
      {ColorDepth::Sixteen, color::kYellow, false, "93"},
      {ColorDepth::Sixteen, color::kLightCyan, false, "96"},
      {ColorDepth::Sixteen, color::kWhite, true, "107"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(colorParameters(c.depth, c.index, c.background), c.expected);
  }
}

TEST(ColorDepth, FindsTheClosestOf256ColoursInTheCubeOrTheGreyRamp) {
  EXPECT_EQ(nearestOf256({0x00, 0x00, 0x00}), 16);
  EXPECT_EQ(nearestOf256({0xFF, 0x55, 0x55}), 16 + 36 * 5 + 6 * 1 + 1);
  EXPECT_EQ(nearestOf256({0xAA, 0x55, 0x00}), 16 + 36 * 3 + 6 * 1);
  // Grey 0x55 is 85; entry 240 of the ramp is 88, closer than the cube's nearest level of 95.
  EXPECT_EQ(nearestOf256({0x55, 0x55, 0x55}), 240);
}

}  // namespace
