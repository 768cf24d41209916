#pragma once

#include "screen/platform.h"

// A platform that shows nothing and never has a key, so that a benchmark of
// the model times the model alone.
class QuietPlatform : public Platform {
 public:
  void present(const Frame&) override {}
  bool pump(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}
};
