#include "platform/backend_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(BackendChoice, TriesAWindowOnlyWhereADisplayIsNamed) {
  EXPECT_TRUE(displayIndicated(":0", ""));
  EXPECT_TRUE(displayIndicated("", "wayland-0"));
  EXPECT_TRUE(displayIndicated(":1", "wayland-0"));
  EXPECT_FALSE(displayIndicated("", ""));
}

TEST(BackendChoice, PrefersTheWindowThenTheTerminal) {
  struct Case {
    BackendFacts facts;
    Backend expected;
  };
  const Case cases[] = {
      {{true, true, true}, Backend::Window},
      {{true, false, false}, Backend::Window},
      {{false, true, true}, Backend::Terminal},
      {{false, true, false}, Backend::None},
      {{false, false, true}, Backend::None},
      {{false, false, false}, Backend::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.facts.windowOpened << c.facts.inputIsTerminal << c.facts.outputIsTerminal);
    EXPECT_EQ(chooseBackend(c.facts), c.expected);
  }
}

}  // namespace
