#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/platform.h"

// Thrown by the headless backend when the program waits for a key and the
// script has none left.
struct KeysExhausted {};

// How the script's keys reach the program: one at each wait that finds the
// buffer empty, or all at once, as keys typed ahead, at the program's first
// wait or pause.
enum class KeyDelivery { OnePerWait, TypedAhead };

// The backend of tests and tools: no output, keys from a script, pauses that
// take no time. Keys are handed over only when the program waits for one with
// an empty buffer (or, typed ahead, pauses), and each such wait is announced
// first, so that it can be captured as a snapshot.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::vector<std::string> keys, KeyDelivery delivery = KeyDelivery::OnePerWait)
      : keys_(std::move(keys)), delivery_(delivery) {}

  // Called at every wait for a key, before the next key is handed over (and
  // once more when the keys have run out), with the frame then on the screen.
  std::function<void(const Frame&)> onWait;

  void present(const Frame& frame) override { frame_ = frame; }
  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override;
  bool pause(KeyBuffer& keys, std::chrono::milliseconds) override;
  void bell() override { ++bells_; }
  void describeFigure(std::string_view words) override { figure_ = words; }

  int bells() const { return bells_; }
  // What the program last said of the figure on the screen; empty for none.
  const std::string& figure() const { return figure_; }
  // The time limit of every pump, in order.
  const std::vector<std::chrono::milliseconds>& pumpTimeouts() const { return pumpTimeouts_; }
  std::size_t keysLeft() const { return keys_.size() - next_; }

 private:
  void typeTheRest(KeyBuffer& keys);

  std::vector<std::string> keys_;
  KeyDelivery delivery_;
  std::size_t next_ = 0;
  Frame frame_;
  std::string figure_;
  int bells_ = 0;
  std::vector<std::chrono::milliseconds> pumpTimeouts_;
};
