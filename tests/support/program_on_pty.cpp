/*
 * Runs the program in a child process on a pseudo-terminal, acting as its keyboard and its screen.
 * Output comes in through readInto, which also drains the trace, and show adds it to output_ and
 * screen_, the records that the waits and expectations examine. The waits go on reading until
 * their condition holds or kPatience has passed, because a program blocked on a full terminal or
 * trace would get no further. A wait on the trace is followed by catchUp, so that the screen is as
 * recent as the trace.
 */
#include "support/program_on_pty.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/caught_up_marker.h"
#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;
// Leaves the alternate screen and shows the cursor; expectScreenLeft wants this as the very last
// output.
constexpr std::string_view kLeaveEnding = "\x1b[?1049l\x1b[?25h";
constexpr std::string_view kDeviceAttributesAsked = "\x1b[c";

winsize sizeOf(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  return size;
}

}  // namespace

ProgramOnPty::ProgramOnPty() : ProgramOnPty(Options{}) {}

ProgramOnPty::ProgramOnPty(Options options) {
  winsize size = sizeOf(80, options.rows);
  int inputSide = -1;
  // A second pseudo-terminal for standard input alone, so that a test can close the input and keep
  // the output. If it can't be opened, nothing is forked.
  if (options.separateInput && openpty(&input_, &inputSide, nullptr, nullptr, &size) != 0) return;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("TERM", "xterm-256color", 1);
    setenv("AXIOMATICA_TRACE_FD", std::to_string(trace_.writeEnd()).c_str(), 1);
    // Applied after the settings above, so a test's own values replace them.
    for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
    // An ignored signal stays ignored across exec, so the program starts with it that way.
    if (options.ignoreHangup) ::signal(SIGHUP, SIG_IGN);
    if (options.closedInput) close(STDIN_FILENO);
    if (inputSide >= 0) {
      dup2(inputSide, STDIN_FILENO);
      close(inputSide);
      // The child must not keep this end, or closing it in the parent would not hang up the input.
      close(input_);
    }
    const rlimit noCoreFile{0, 0};  // the crash test's signal leaves no core file behind
    setrlimit(RLIMIT_CORE, &noCoreFile);
    execl(options.binary.c_str(), options.binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (inputSide >= 0) close(inputSide);
  // With the parent's copy closed, the trace can end when the program does.
  trace_.closeWriteEnd();
  // Lets a wait on the trace keep reading the terminal too, so the program doesn't block on its
  // output.
  trace_.serveMeanwhile(master_, [this] { readSome(0); });
  tcgetattr(master_, &before_);
  if (options.answers) {
    // The answers are typed only once the question is out, as a real terminal would reply.
    EXPECT_TRUE(waitForOutput(kDeviceAttributesAsked)) << "the program asked no question";
    type(*options.answers);
  }
}

ProgramOnPty::~ProgramOnPty() {
  if (pid_ > 0 && !exited_) {
    endChild(pid_, SIGKILL);
  }
  if (reader_ >= 0) close(reader_);
  if (master_ >= 0) close(master_);
  if (input_ >= 0) close(input_);
}

bool ProgramOnPty::waitForText(std::string_view text) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    // The screen is examined before reading, so text that is already there is found at once.
    for (int row = 1; row <= 25; ++row)
      if (screen_.rowText(row).find(text) != std::string::npos) return true;
    if (!readSome(100)) return false;
  }
  return false;
}

bool ProgramOnPty::waitForOutput(std::string_view bytes, std::size_t from) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (output_.find(bytes, from) == std::string::npos) {
    if (Clock::now() >= deadline || !readSome(100)) return false;
  }
  return true;
}

bool ProgramOnPty::catchUp() {
  if (!writeCaughtUpMarker(master_)) return false;
  // Output is gathered aside until the marker turns up, because the marker may be split between
  // two reads. It is then cut out, so neither output_ nor screen_ contains it; on failure what was
  // read is still shown.
  std::string bytes;
  const Clock::time_point deadline = Clock::now() + kPatience;
  std::size_t at = std::string::npos;
  while ((at = bytes.find(kCaughtUp)) == std::string::npos) {
    if (Clock::now() >= deadline || !readInto(bytes, 100)) {
      show(bytes);
      return false;
    }
  }
  bytes.erase(at, kCaughtUp.size());
  show(bytes);
  return true;
}

bool ProgramOnPty::waitForWait(std::size_t mark, int keys) {
  if (!trace_.waitForWait(mark, keys)) return false;
  return catchUp();
}

bool ProgramOnPty::typeAndWait(std::string_view keys, int count) {
  // The mark must be taken before typing, or a program that answers quickly could reach its wait
  // before the mark.
  const std::size_t mark = trace_.mark();
  type(keys);
  return waitForWait(mark, count);
}

void ProgramOnPty::type(std::string_view keys) {
  ASSERT_EQ(write(keyboardFd(), keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

bool ProgramOnPty::paste(std::string_view bytes) {
  const int fd = keyboardFd();
  const int flags = fcntl(fd, F_GETFL);
  // A long paste can fill the terminal's input queue while the program is itself blocked on
  // output. Writing without blocking, with reads in between, lets both sides move on.
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (!bytes.empty() && Clock::now() < deadline) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    readSome(written > 0 ? 0 : 5);
  }
  fcntl(fd, F_SETFL, flags);
  return bytes.empty();
}

void ProgramOnPty::send(int signal) { kill(pid_, signal); }

void ProgramOnPty::resize(int columns, int rows) {
  winsize size = sizeOf(columns, rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

bool ProgramOnPty::running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

bool ProgramOnPty::waitUntilStopped() {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    int status = 0;
    // WUNTRACED makes waitpid report a stopped child as well as an ended one.
    if (waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_ && WIFSTOPPED(status)) {
      // A stopped program writes nothing more, so reading until nothing is ready completes the
      // screen.
      while (readSome(0)) {}
      return true;
    }
    readSome(20);
  }
  return false;
}

void ProgramOnPty::shellTakesTerminal() {
  // O_NOCTTY keeps the test process from taking this as its controlling terminal.
  const int terminal = open(ptsname(master_), O_WRONLY | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  tcsetattr(terminal, TCSANOW, &before_);
  constexpr std::string_view kShellText = "\n[1]+  Stopped                 axiomatica\n$ fg\naxiomatica\n";
  EXPECT_EQ(write(terminal, kShellText.data(), kShellText.size()), static_cast<ssize_t>(kShellText.size()));
  close(terminal);
  EXPECT_TRUE(catchUp());
}

void ProgramOnPty::hangUp() {
  // Must come before the close, so that the trace no longer watches a descriptor that is gone.
  trace_.serveMeanwhile(-1, {});
  close(master_);
  // wait and the destructor test for -1 to leave the closed terminal alone.
  master_ = -1;
}

void ProgramOnPty::closeInput() {
  close(input_);
  input_ = -1;
}

int ProgramOnPty::reader() {
  // Opens the program's side of the terminal once and keeps it. O_NONBLOCK keeps inputLeft from
  // hanging in read.
  if (reader_ < 0) reader_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
  return reader_;
}

void ProgramOnPty::stopOutput() { ASSERT_EQ(tcflow(reader(), TCOOFF), 0); }

void ProgramOnPty::restartOutput() { ASSERT_EQ(tcflow(reader(), TCOON), 0); }

std::string ProgramOnPty::inputLeft(std::size_t length) {
  std::string left;
  const Clock::time_point deadline = Clock::now() + kPatience;
  // Collects what the program left unread. The result may be longer than `length`, or shorter when
  // time runs out.
  while (left.size() < length && Clock::now() < deadline) {
    pollfd fd{reader(), POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    char bytes[256];
    const ssize_t count = read(reader(), bytes, sizeof bytes);
    if (count > 0) left.append(bytes, static_cast<std::size_t>(count));
  }
  return left;
}

int ProgramOnPty::wait() {
  int status = 0;
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      // Output may still be queued when the program has ended, so it is read before the status is
      // returned.
      while (master_ >= 0 && readSome(0)) {}
      // This is the raw waitpid status, so callers need WIFEXITED and WEXITSTATUS; -1 means time
      // ran out.
      return status;
    }
    // The sleep keeps the loop from spinning once the terminal is closed and reads return at once.
    if (master_ < 0 || !readSome(50)) usleep(20000);
  }
  return -1;
}

void ProgramOnPty::expectModesAsBefore() const {
  termios after{};
  ASSERT_EQ(tcgetattr(master_, &after), 0);
  EXPECT_EQ(after.c_lflag, before_.c_lflag);
  EXPECT_EQ(after.c_iflag, before_.c_iflag);
  EXPECT_EQ(after.c_oflag, before_.c_oflag);
  EXPECT_EQ(after.c_cflag, before_.c_cflag);
  // The comparisons alone would also pass if before_ had been raw already, so the usual modes are
  // checked by themselves.
  EXPECT_TRUE(after.c_lflag & ECHO);
  EXPECT_TRUE(after.c_lflag & ICANON);
  EXPECT_TRUE(after.c_lflag & ISIG);
}

void ProgramOnPty::expectRawMode() const {
  termios now{};
  ASSERT_EQ(tcgetattr(keyboardFd(), &now), 0);
  EXPECT_FALSE(now.c_lflag & (ECHO | ICANON | ISIG));
}

void ProgramOnPty::expectScreenLeft() const {
  ASSERT_GE(output_.size(), kLeaveEnding.size());
  EXPECT_EQ(output_.substr(output_.size() - kLeaveEnding.size()), kLeaveEnding);
  EXPECT_FALSE(screen_.onAlternateScreen());
  EXPECT_TRUE(screen_.cursorVisible());
}

void ProgramOnPty::expectEndsCleanly(int expectedStatus) {
  // Goes first because wait also reads the last output, which expectScreenLeft examines.
  const int status = wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), expectedStatus);
  expectModesAsBefore();
  expectScreenLeft();
}

bool ProgramOnPty::readSome(int timeoutMs) {
  std::string bytes;
  const bool more = readInto(bytes, timeoutMs);
  show(bytes);
  return more;
}

bool ProgramOnPty::readInto(std::string& bytes, int timeoutMs) {
  pollfd fd{master_, POLLIN, 0};
  const int ready = poll(&fd, 1, timeoutMs);
  // The trace is read with the terminal, or the program would block on it:
  // while it takes keys that change nothing, it writes only its trace.
  trace_.drain();
  // True means that reading may go on. A quiet spell counts as true with a timeout but as false
  // with 0, which is what ends the `while (readSome(0))` loops.
  if (ready <= 0) return timeoutMs > 0 && !(fd.revents & (POLLHUP | POLLERR));
  char chunk[4096];
  const ssize_t count = read(master_, chunk, sizeof chunk);
  // On Linux, reading the master fails once the other side is closed, so an error counts as the
  // end.
  if (count <= 0) return false;
  bytes.append(chunk, static_cast<std::size_t>(count));
  return true;
}

void ProgramOnPty::show(std::string_view bytes) {
  output_.append(bytes);
  screen_.write(bytes);
}

void reachMenu(ProgramOnPty& program) {
  // A failed ASSERT leaves only this function, so a caller that must stop has to check for a fatal
  // failure.
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitForText("* Press any key *"));
  program.type("x");
  ASSERT_TRUE(program.waitForText("A tutor of geometry and trigonometry"));
  program.type("y");
  ASSERT_TRUE(program.waitForText("9  Exit Program"));
  program.expectRawMode();
}
