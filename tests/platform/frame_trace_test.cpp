/*
 * Checks the trace of frames and keys at both ends: how a text value becomes a file descriptor,
 * and what is then written to it. The writing test sends events through a pipe and parses the text
 * that comes out.
 */
#include "platform/frame_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

TEST(FrameTrace, TakesOnlyAWholeNumberFromZeroUpAsItsDescriptor) {
  // The whole text must be the number, so a leading blank or trailing letter gives nothing, and so
  // does a value too large for an int.
  const struct {
    std::string_view value;
    std::optional<int> descriptor;
  } cases[] = {
      {"3", 3},
      {"0", 0},
      {"17", 17},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"3x", std::nullopt},
      {" 3", std::nullopt},
      {"fd", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value));
    EXPECT_EQ(traceDescriptorOf(c.value), c.descriptor);
  }
}

TEST(FrameTrace, WritesOneLineWithAMonotonicTimeForEachFrameAndKey) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const FrameTrace trace(ends[1]);
  trace.frame();
  trace.key();
  trace.frame();
  // The write end must be closed before reading, or the loop below would wait forever for the end
  // of the pipe.
  close(ends[1]);
  std::string text;
  char bytes[256];
  for (ssize_t n; (n = read(ends[0], bytes, sizeof bytes)) > 0;) text.append(bytes, static_cast<std::size_t>(n));
  close(ends[0]);

  const std::string events[] = {"frame", "key", "frame"};
  long long previous = 0;
  std::size_t at = 0;
  for (const std::string& event : events) {
    SCOPED_TRACE(event);
    const std::size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    ASSERT_EQ(line.substr(0, event.size() + 1), event + " ");
    const long long time = std::stoll(line.substr(event.size() + 1));
    EXPECT_GE(time, previous);
    previous = time;
    at = end + 1;
  }
  // Nothing may follow the third line.
  EXPECT_EQ(at, text.size());
}

}  // namespace
