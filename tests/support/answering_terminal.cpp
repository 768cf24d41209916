/*
 * Runs the program on a pseudo-terminal and plays the terminal's part without a thread of its own.
 * The constructor forks the child and holds it back until the early input is in place. After that
 * the waits move everything: waitFor repeats step, which reads output into output_ and screen_,
 * drains the trace and writes an answer that is due. Nothing is read or answered between waits, so
 * a due time is the earliest moment for an answer, not the exact one.
 */
#include "support/answering_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "support/caught_up_marker.h"
#include "support/child_process.h"
#include "support/patience.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kDeviceAttributesAsked = "\x1b[c";
constexpr int kTraceFd = 3;

}  // namespace

AnsweringTerminal::AnsweringTerminal(Options options) : options_(std::move(options)) {
  // An early return leaves pid_ and master_ at -1, which tells the destructor that there is
  // nothing to end or close.
  if (!trace_.open()) return;
  int go[2];  // the child starts the program once the test has sent what comes before
  if (pipe2(go, O_CLOEXEC) != 0) return;
  winsize size{};
  // The size must match that of screen_, or the rows it rebuilds would not be those the program
  // laid out.
  size.ws_col = 80;
  size.ws_row = 26;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TMUX");
    unsetenv("STY");
    setenv("TERM", options_.term.c_str(), 1);
    dup2(trace_.writeEnd(), kTraceFd);
    // Closed only where the number differs; otherwise this would close the trace descriptor
    // itself.
    if (trace_.writeEnd() != kTraceFd) close(trace_.writeEnd());
    setenv("AXIOMATICA_TRACE_FD", std::to_string(kTraceFd).c_str(), 1);
    if (options_.nonBlockingOutput) fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    char byte;
    // Blocks until the parent writes its byte, by which time sentBeforeStart has been typed. _exit
    // leaves without running the exit handlers copied from the test process.
    if (read(go[0], &byte, 1) != 1) _exit(126);
    // The path is handed over as $0, so the shell needs no quoting of it inside the script.
    if (options_.underShellScript)
      execl("/bin/sh", "sh", "-c", "\"$0\"; echo after", AXIOMATICA_BINARY, static_cast<char*>(nullptr));
    else
      execl(AXIOMATICA_BINARY, AXIOMATICA_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  trace_.closeWriteEnd();
  close(go[0]);
  type(options_.sentBeforeStart);
  EXPECT_EQ(write(go[1], "g", 1), 1);
  close(go[1]);
}

AnsweringTerminal::~AnsweringTerminal() {
  // Once the child has been reaped its pid may belong to another process, so it must not be
  // signalled. The negative pid reaches the child's whole group, and with it a program running
  // under the shell.
  if (pid_ > 0 && !ended_) {
    kill(-pid_, SIGKILL);
    endChild(pid_, SIGKILL);
  }
  if (master_ >= 0) close(master_);
}

void AnsweringTerminal::answerAfter(Milliseconds delay) { answerAt_ = Clock::now() + delay; }

bool AnsweringTerminal::waitForWaitAfterKey(std::size_t key) {
  const auto waitsAfterKey = [&] {
    // The count starts afresh on each call. For key 2 and the trace wait, key, wait, key, wait,
    // only the fifth line satisfies it.
    std::size_t keys = 0;
    for (const std::string& line : traceLines()) {
      keys += line == "key";
      if (keys >= key && line == "wait") return true;
    }
    return false;
  };
  // The trace line can be read before the page's own bytes: catch up with
  // them, so that what the page showed is in the output.
  return waitFor(waitsAfterKey) && catchUp();
}

bool AnsweringTerminal::catchUp() {
  const std::size_t from = output_.size();
  if (!writeCaughtUpMarker(master_) || !waitFor([&] { return output_.find(kCaughtUp, from) != std::string::npos; }))
    return false;
  // Taken out again so that output_ holds only what the program wrote.
  output_.erase(output_.find(kCaughtUp, from), kCaughtUp.size());
  return true;
}

bool AnsweringTerminal::waitForTrace(std::string_view line) {
  return waitFor([&] {
    const std::vector<std::string> lines = traceLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  });
}

bool AnsweringTerminal::waitForText(std::string_view text) {
  return waitFor([&] {
    for (int row = 1; row <= 26; ++row)
      if (screen_.rowText(row).find(text) != std::string::npos) return true;
    return false;
  });
}

bool AnsweringTerminal::waitForOutput(std::string_view bytes, std::size_t from) {
  return waitFor([&] { return output_.find(bytes, from) != std::string::npos; });
}

bool AnsweringTerminal::waitForOutputTo(const std::function<bool(std::string_view output)>& done) {
  return waitFor([&] { return done(output_); });
}

bool AnsweringTerminal::waitUntilStopped() {
  const bool stopped = waitFor([&] {
    int status = 0;
    return waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_ && WIFSTOPPED(status);
  });
  // Ends any stall first, because a stalled step reads no output.
  stalledUntil_ = {};
  readWhatIsThere();
  return stopped;
}

std::optional<int> AnsweringTerminal::waitForEnd() {
  const bool ended = waitFor([&] {
    // ended_ keeps a later call from waiting for a child already reaped; it returns the stored
    // status instead. That is the status as waitpid gives it, to be taken apart with WIFEXITED and
    // WEXITSTATUS.
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return ended_;
  });
  if (!ended) return std::nullopt;
  readWhatIsThere();
  return status_;
}

void AnsweringTerminal::type(std::string_view keys) {
  while (!keys.empty()) {
    // A write may take only part of the bytes, so the rest is offered again; an error drops what
    // is left.
    const ssize_t written = write(master_, keys.data(), keys.size());
    if (written <= 0) return;
    keys.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AnsweringTerminal::signalChild(int signal) { kill(pid_, signal); }

void AnsweringTerminal::signalGroup(int signal) { kill(-pid_, signal); }

void AnsweringTerminal::stallReading(Milliseconds length) { stalledUntil_ = Clock::now() + length; }

void AnsweringTerminal::suspendOutput(bool suspended) {
  // O_NOCTTY keeps the test process from gaining this as its controlling terminal.
  const int terminal = open(ptsname(master_), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  EXPECT_EQ(tcflow(terminal, suspended ? TCOOFF : TCOON), 0);
  close(terminal);
}

std::vector<std::string> AnsweringTerminal::traceLines() const {
  std::vector<std::string> lines;
  for (const ProgramTrace::Line& line : trace_.lines())
    lines.push_back(line.detail.empty() ? line.event : line.event + " " + line.detail);
  return lines;
}

bool AnsweringTerminal::waitFor(const std::function<bool()>& done) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  // The condition is tested before the clock, so one that already holds succeeds without a read.
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    step(10);
  }
  return true;
}

// Reads what the program wrote and traced, and answers once it is due.
void AnsweringTerminal::step(int timeoutMs) {
  const bool stalled = Clock::now() < stalledUntil_;
  // poll skips a negative descriptor, so a stalled step just sleeps out its timeout; the trace and
  // the answers still go on.
  pollfd terminal{stalled ? -1 : master_, POLLIN, 0};
  if (poll(&terminal, 1, timeoutMs) > 0) {
    char bytes[65536];
    if (terminal.revents & POLLIN) {
      const ssize_t count = read(master_, bytes, sizeof bytes);
      if (count > 0) {
        const std::size_t before = output_.size();
        output_.append(bytes, static_cast<std::size_t>(count));
        screen_.write(std::string_view(bytes, static_cast<std::size_t>(count)));
        // The request is three bytes and may be split between reads, so the search goes back two.
        // If 100 bytes ended in its first two, it starts at 98 and finds the whole.
        if (!answerAt_ && options_.when == When::Asked &&
            output_.find(kDeviceAttributesAsked, before >= 2 ? before - 2 : 0) != std::string::npos)
          answerAt_ = Clock::now();
        if (before == 0) type(options_.sentAfterStart);
      }
    }
  }
  trace_.drain();
  const auto gaveUp = [](const ProgramTrace::Line& line) { return line.event == "picture" && line.detail == "none"; };
  if (!answerAt_ && options_.when == When::ItGaveUp && std::ranges::any_of(trace_.lines(), gaveUp))
    answerAt_ = Clock::now();
  answerWhenDue();
}

void AnsweringTerminal::readWhatIsThere() {
  // One read takes at most 65536 bytes, so this steps without waiting until neither output nor
  // trace has grown.
  for (std::size_t before = 0; before != output_.size() + trace_.mark();) {
    before = output_.size() + trace_.mark();
    step(0);
  }
}

void AnsweringTerminal::answerWhenDue() {
  // Writes at most one piece a call. With a gap of 50 ms, three pieces go out no earlier than 0,
  // 50 and 100 ms after the first.
  if (!answerAt_ || Clock::now() < *answerAt_ || piecesWritten_ >= options_.answers.size()) return;
  type(options_.answers[piecesWritten_++]);
  answered_ = piecesWritten_ == options_.answers.size();
  answerAt_ = Clock::now() + options_.gapBetweenPieces;
}
