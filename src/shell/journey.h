#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journey: the keys the program took at its waits since the start, in
// order, and what each of those waits was. The program is deterministic, so
// handing the first N keys over again, one per wait, rebuilds exactly the
// screen of wait N.
//
// A place is a wait that shows the user something to answer: a pause, the
// menu, the adapter question, the start of a typed line. The waits within a
// typed line after its start, and the first wait (the opening's), are not
// places.
class Journey {
 public:
  enum class Wait : std::uint8_t { Passing, Place, Menu };  // the menu is a place too

  // Two bytes a step: the key's code, whether it is extended, and its wait.
  using Step = std::uint16_t;

  // The step of `key` (a PC key string) taken at a wait of `wait`; none for a
  // string that is not a PC key.
  static std::optional<Step> stepOf(std::string_view key, Wait wait);
  static std::string keyOf(Step step);
  static Wait waitOf(Step step);

  std::size_t size() const { return steps_.size(); }
  bool empty() const { return steps_.empty(); }
  Step operator[](std::size_t index) const { return steps_[index]; }
  std::string key(std::size_t index) const { return keyOf(steps_[index]); }
  Wait wait(std::size_t index) const { return waitOf(steps_[index]); }
  bool isPlace(std::size_t index) const { return wait(index) != Wait::Passing; }

  void push(Step step) { steps_.push_back(step); }
  void pop() { steps_.pop_back(); }
  void clear() { steps_.clear(); }
  // Keeps the first `length` steps.
  void truncate(std::size_t length) { steps_.resize(std::min(length, steps_.size())); }
  // Adds the steps of `other` from `from` on.
  void append(const Journey& other, std::size_t from);
  Journey prefix(std::size_t length) const;
  // Whether this journey begins with every step of `other`.
  bool extends(const Journey& other) const;
  // What the journey holds in memory, in bytes.
  std::size_t bytes() const { return sizeof *this + steps_.capacity() * sizeof(Step); }

 private:
  std::vector<Step> steps_;
};
