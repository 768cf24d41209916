/*
 * Turns the bytes a program writes to a pipe or FIFO into a growing list of lines, and lets a test
 * block until certain lines have come. Bytes pass from readSome or drain into readLines, which
 * keeps an unfinished line in partial_ until its newline arrives. The waits go through waitUntil,
 * which looks at the lines already held before it polls, so a line that came early still counts.
 * Marks are indexes into lines_, which is only appended to, so they stay valid.
 */
#include "support/program_trace.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using Clock = std::chrono::steady_clock;

// The index of the first line of `event` at or after `from`, or none.
std::optional<std::size_t> find(const std::vector<ProgramTrace::Line>& lines, const std::string& event,
                                std::size_t from) {
  for (std::size_t at = from; at < lines.size(); ++at)
    if (lines[at].event == event) return at;
  return std::nullopt;
}

}  // namespace

ProgramTrace::ProgramTrace() {
  int ends[2];
  if (pipe(ends) != 0) return;
  read_ = ends[0];
  write_ = ends[1];
  // The read end closes at exec, so the started program inherits only the write end.
  fcntl(read_, F_SETFD, FD_CLOEXEC);
  // Read only as far as there is something: a wait may be served from two places.
  fcntl(read_, F_SETFL, O_NONBLOCK);
}

ProgramTrace::ProgramTrace(const std::string& fifo) {
  if (mkfifo(fifo.c_str(), 0600) != 0) return;
  // The reader is opened before the writer: a non-blocking open for writing fails with ENXIO while
  // a FIFO has no reader.
  read_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // With no writer a FIFO reads as ended at once; this one is held until the
  // trace goes, so a poll waits for the program's lines.
  const int ownWriter = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (ownWriter < 0 && read_ >= 0) {
    close(read_);
    read_ = -1;
  }
  heldWriter_ = ownWriter;
}

ProgramTrace::~ProgramTrace() {
  for (int fd : {read_, write_, heldWriter_})
    if (fd >= 0) close(fd);
}

void ProgramTrace::closeWriteEnd() {
  if (write_ >= 0) close(write_);
  // Forgetting the number keeps the destructor from closing it again, when it may already belong
  // to another file.
  write_ = -1;
}

void ProgramTrace::serveMeanwhile(int fd, std::function<void()> read) {
  served_ = fd;
  serve_ = std::move(read);
}

void ProgramTrace::drain() {
  pollfd fd{read_, POLLIN, 0};
  while (read_ >= 0 && poll(&fd, 1, 0) > 0 && readLines()) {}
}

bool ProgramTrace::readSome(int timeoutMs) {
  if (read_ < 0) return false;
  // Until serveMeanwhile is called served_ is -1; poll skips negative descriptors and leaves their
  // revents 0, so the empty serve_ is not called.
  pollfd fds[2] = {{read_, POLLIN, 0}, {served_, POLLIN, 0}};
  // A timeout or an interrupted poll is not the end of the trace; waitUntil checks its deadline
  // and comes back.
  if (poll(fds, 2, timeoutMs) <= 0) return true;
  if (fds[1].revents) serve_();
  return !fds[0].revents || readLines();
}

bool ProgramTrace::readLines() {
  char bytes[4096];
  const ssize_t count = read(read_, bytes, sizeof bytes);
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  if (count == 0) return false;
  partial_.append(bytes, static_cast<std::size_t>(count));
  // One read may carry several lines or part of one: "key 5\nwa" yields a key line and leaves "wa"
  // for the next read.
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
    const std::string line = partial_.substr(0, end);
    // "event [detail] NS": the time is the last word.
    const std::size_t event = line.find(' ');
    const std::size_t time = line.rfind(' ');
    Line parsed{line.substr(0, event), {}};
    // In "picture sixel 812" the spaces are at 7 and 13, so the detail is the 5 characters from 8.
    // In "key 812" both searches find the same space and the detail stays empty.
    if (event != std::string::npos && time > event) parsed.detail = line.substr(event + 1, time - event - 1);
    lines_.push_back(std::move(parsed));
  }
  return true;
}

template <typename Found>
bool ProgramTrace::waitUntil(Found found, std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  for (;;) {
    if (found()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // When the trace has ended, the last bytes read may still have satisfied the condition, so it
    // is checked once more.
    if (!readSome(static_cast<int>(std::min<decltype(left)>(left, 1000)))) return found();
  }
}

// A count of 0 returns `from` itself. For key, wait, key, wait and two keys from 0 the result is
// 3, so waitForWait passes over the wait between the keys.
std::optional<std::size_t> ProgramTrace::after(const std::string& event, std::size_t from, int count) const {
  for (int found = 0; found < count; ++found) {
    const std::optional<std::size_t> at = find(lines_, event, from);
    if (!at) return std::nullopt;
    from = *at + 1;
  }
  return from;
}

bool ProgramTrace::waitForWait(std::size_t mark, int keys, std::chrono::milliseconds patience) {
  return waitUntil(
      [&] {
        const std::optional<std::size_t> taken = after("key", mark, keys);
        return taken && after("wait", *taken, 1);
      },
      patience);
}

bool ProgramTrace::waitFor(const std::string& event, std::size_t mark, int count, std::chrono::milliseconds patience) {
  return waitUntil([&] { return after(event, mark, count).has_value(); }, patience);
}

std::optional<std::string> ProgramTrace::pictureProtocol(std::chrono::milliseconds patience) {
  if (!waitFor("picture", 0, 1, patience)) return std::nullopt;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
    if (line->event == "picture") return line->detail;
  return std::nullopt;
}

std::string ProgramTrace::text() const {
  std::string text;
  for (const Line& line : lines_) text += line.event + (line.detail.empty() ? "" : " " + line.detail) + "\n";
  return text;
}
