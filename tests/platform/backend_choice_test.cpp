/*
 * Pins how a backend is picked from four facts: an open window wins outright, and failing that the
 * terminal needs the other three facts together. A second test pins which terminal names count as
 * able to show screens.
 */
#include "platform/backend_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(BackendChoice, PrefersTheWindowThenTheTerminal) {
  struct Case {
    BackendFacts facts;
    Backend expected;
  };
  // Without a window, one false among the other three facts is enough for None, as {false, true,
  // false, true} shows.
  const Case cases[] = {
      {{true, true, true, true}, Backend::Window},  {{true, false, false, true}, Backend::Window},
      {{true, true, true, false}, Backend::Window}, {{false, true, true, true}, Backend::Terminal},
      {{false, true, true, false}, Backend::None},  {{false, true, false, true}, Backend::None},
      {{false, false, true, true}, Backend::None},  {{false, false, false, true}, Backend::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.facts.windowOpened << c.facts.inputIsTerminal << c.facts.outputIsTerminal
                                      << c.facts.terminalShowsScreens);
    EXPECT_EQ(chooseBackend(c.facts), c.expected);
  }
}

TEST(BackendChoice, RefusesOnlyADumbTerminal) {
  EXPECT_FALSE(terminalShowsScreens("dumb"));
  EXPECT_TRUE(terminalShowsScreens("xterm-256color"));
  EXPECT_TRUE(terminalShowsScreens("linux"));
  EXPECT_TRUE(terminalShowsScreens(""));
}

}  // namespace
