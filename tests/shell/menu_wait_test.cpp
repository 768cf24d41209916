#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "shell/program.h"

namespace {

// Nothing on the menu changes while it waits, so it waits for a key with no
// time limit, however many keys it ignores, and so does every page between.
TEST(MainMenu, WaitsForEachKeyWithNoTimeLimit) {
  HeadlessPlatform platform(parseKeyScript("x 0 Up F1 5 a a a a a a a a a a 9"));
  Screen screen(platform);
  EXPECT_THROW(MainMenu(screen), ProgramExit);
  EXPECT_EQ(platform.keysLeft(), 0u);
  ASSERT_FALSE(platform.pumpTimeouts().empty());
  for (const std::chrono::milliseconds timeout : platform.pumpTimeouts()) EXPECT_EQ(timeout, kNoTimeLimit);
}

}  // namespace
