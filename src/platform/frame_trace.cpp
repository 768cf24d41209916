#include "platform/frame_trace.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string>

std::optional<int> traceDescriptorOf(std::string_view value) {
  int descriptor = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), descriptor);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() || descriptor < 0)
    return std::nullopt;
  return descriptor;
}

FrameTrace FrameTrace::fromEnvironment() {
  const char* value = std::getenv("AXIOMATICA_TRACE_FD");
  return FrameTrace(value ? traceDescriptorOf(value) : std::nullopt);
}

void FrameTrace::write(std::string_view event) const {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::string line = std::string(event) + " " +
                           std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "\n";
  // One write of a short line: whole or not at all, and a failure is no
  // concern of the program's.
  [[maybe_unused]] const ssize_t written = ::write(*descriptor_, line.data(), line.size());
}
