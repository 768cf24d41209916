#include "platform/sdl_window/beeper.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowBell, IsASquareWaveOfTheAskedPitchAndLength) {
  const std::vector<std::int16_t> tone = squareWave(48000, 800, 120);
  ASSERT_EQ(tone.size(), 5760u);
  int risingEdges = 0;
  for (std::size_t i = 1; i < tone.size(); ++i)
    if (tone[i - 1] < 0 && tone[i] > 0) ++risingEdges;
  // 800 Hz for 120 ms: 96 periods, the first of which starts high.
  EXPECT_EQ(risingEdges, 95);
  // Half a period is 30 samples: the level flips between them.
  EXPECT_EQ(tone[1030], -tone[1000]);
  EXPECT_NE(tone[1000], 0);
  EXPECT_LT(std::abs(tone.front()), std::abs(tone[1000]));
  EXPECT_LT(std::abs(tone.back()), std::abs(tone[1000]));
}

}  // namespace
