#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each test of a suite parameterised by a key typed at a prompt after
// that key ("E", "Enter"), so that its full name says what it runs. The keys
// must be letters or digits.
struct KeyName {
  std::string operator()(const testing::TestParamInfo<const char*>& info) const { return info.param; }
};
