#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/snapshot.h"

class Screen;

// The outcome of running a routine on the headless backend with a key script.
struct HeadlessRun {
  std::vector<Snapshot> waits;    // the screen at every wait for a key, in order
  std::vector<std::string> said;  // what the program said of the figure at each of them ("" for none)
  Snapshot last;                  // the screen when the routine ended or the keys ran out
  std::optional<int> exitStatus;  // set when the routine ended the program
  bool keysExhausted = false;
  int bells = 0;
};

// Runs `routine` on a fresh Screen with the keys of `script` (the snapshot
// tool's key tokens), one per wait or all typed ahead.
HeadlessRun runHeadless(const std::function<void(Screen&)>& routine, const std::string& script,
                        KeyDelivery delivery = KeyDelivery::OnePerWait);

// The same with the key strings themselves, for keys no script token names.
HeadlessRun runHeadless(const std::function<void(Screen&)>& routine, std::vector<std::string> keys,
                        KeyDelivery delivery = KeyDelivery::OnePerWait);
