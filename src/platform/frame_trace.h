#pragma once

#include <optional>
#include <string>
#include <string_view>

// A measuring hook for the start-up and key-to-frame figures. When the
// environment variable AXIOMATICA_TRACE_FD names an open file descriptor, a
// backend writes one line to it for every frame it presents ("frame NS") and
// every key it receives ("key NS"), when the program begins to wait for a key
// with nothing left to show ("wait NS"), and which pictures the terminal was
// found to show ("picture none|sixel|kitty NS"), NS being the monotonic clock
// in nanoseconds. Tests and measurements wait on these lines instead of on the
// clock. Read once when the backend opens; unset, it writes nothing.
class FrameTrace {
 public:
  static FrameTrace fromEnvironment();
  explicit FrameTrace(std::optional<int> descriptor = std::nullopt) : descriptor_(descriptor) {}

  void frame() const {
    if (descriptor_) write("frame");
  }
  void key() const {
    if (descriptor_) write("key");
  }
  void waiting() const {
    if (descriptor_) write("wait");
  }
  void picture(std::string_view protocol) const {
    if (descriptor_) write("picture " + std::string(protocol));
  }

 private:
  void write(std::string_view event) const;

  std::optional<int> descriptor_;
};

// The descriptor a value of AXIOMATICA_TRACE_FD names: a whole number from 0
// up, or none.
std::optional<int> traceDescriptorOf(std::string_view value);
