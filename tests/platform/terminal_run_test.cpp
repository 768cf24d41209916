#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "support/virtual_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{30};
constexpr std::string_view kLeaveEnding = "\x1b[?1049l\x1b[?25h";

// The real program on a pseudo-terminal of 80x25, with no display to open, as
// a person at a text console would run it.
class ProgramOnPty {
 public:
  explicit ProgramOnPty(bool ignoreHangup = false) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      setenv("TERM", "xterm-256color", 1);
      if (ignoreHangup) ::signal(SIGHUP, SIG_IGN);
      const rlimit noCoreFile{0, 0};  // the crash test's signal leaves no core file behind
      setrlimit(RLIMIT_CORE, &noCoreFile);
      execl(AXIOMATICA_BINARY, AXIOMATICA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    tcgetattr(master_, &before_);
  }
  ~ProgramOnPty() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  bool started() const { return pid_ > 0; }

  // Reads the program's output until `text` shows on some row.
  bool waitForText(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      for (int row = 1; row <= 25; ++row)
        if (screen_.rowText(row).find(text) != std::string::npos) return true;
      if (!readSome(100)) return false;
    }
    return false;
  }

  void readFor(std::chrono::milliseconds length) {
    const Clock::time_point deadline = Clock::now() + length;
    while (Clock::now() < deadline) readSome(20);
  }

  void type(std::string_view keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
  void send(int signal) { kill(pid_, signal); }
  void resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  bool running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
  void hangUp() {
    close(master_);
    master_ = -1;
  }

  // Waits for the program to end, reading what it still writes.
  int wait() {
    int status = 0;
    const Clock::time_point deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        while (master_ >= 0 && readSome(0)) {
        }
        return status;
      }
      if (master_ < 0 || !readSome(50)) usleep(20000);
    }
    return -1;
  }

  const std::string& output() const { return output_; }
  const VirtualTerminal& screen() const { return screen_; }

  void expectModesAsBefore() const {
    termios after{};
    ASSERT_EQ(tcgetattr(master_, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_EQ(after.c_oflag, before_.c_oflag);
    EXPECT_EQ(after.c_cflag, before_.c_cflag);
    EXPECT_TRUE(after.c_lflag & ECHO);
    EXPECT_TRUE(after.c_lflag & ICANON);
    EXPECT_TRUE(after.c_lflag & ISIG);
  }

  void expectRawMode() const {
    termios now{};
    ASSERT_EQ(tcgetattr(master_, &now), 0);
    EXPECT_FALSE(now.c_lflag & (ECHO | ICANON | ISIG));
  }

  void expectScreenLeft() const {
    ASSERT_GE(output_.size(), kLeaveEnding.size());
    EXPECT_EQ(output_.substr(output_.size() - kLeaveEnding.size()), kLeaveEnding);
    EXPECT_FALSE(screen_.onAlternateScreen());
    EXPECT_TRUE(screen_.cursorVisible());
  }

 private:
  bool readSome(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return timeoutMs > 0 && !(fd.revents & (POLLHUP | POLLERR));
    char bytes[4096];
    const ssize_t count = read(master_, bytes, sizeof bytes);
    if (count <= 0) return false;
    output_.append(bytes, static_cast<std::size_t>(count));
    screen_.write(std::string_view(bytes, static_cast<std::size_t>(count)));
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  termios before_{};
  bool exited_ = false;
  std::string output_;
  VirtualTerminal screen_{80, 25};
};

void reachMenu(ProgramOnPty& program) {
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitForText("* Press any key *"));
  program.type("x");
  ASSERT_TRUE(program.waitForText("A tutor of geometry and trigonometry"));
  program.type("y");
  ASSERT_TRUE(program.waitForText("9  Exit Program"));
  program.expectRawMode();
}

TEST(TerminalRun, LeavesTheTerminalAsItWasAfterChoiceNine) {
  ProgramOnPty program;
  reachMenu(program);
  EXPECT_TRUE(program.screen().onAlternateScreen());
  program.type("9");
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  program.expectModesAsBefore();
  program.expectScreenLeft();
}

TEST(TerminalRun, RestoresTheTerminalAndEndsWith128PlusTheSignal) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    ProgramOnPty program;
    reachMenu(program);
    program.send(signal);
    const int status = program.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    program.expectModesAsBefore();
    program.expectScreenLeft();
  }
}

TEST(TerminalRun, RestoresTheTerminalBeforeACrashSignalEndsIt) {
  ProgramOnPty program;
  reachMenu(program);
  program.send(SIGSEGV);
  const int status = program.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  program.expectModesAsBefore();
  program.expectScreenLeft();
}

TEST(TerminalRun, TakesCtrlCAtTheMenuAsAKeyNotASignal) {
  ProgramOnPty program;
  reachMenu(program);
  program.type("\x03");
  program.type("9");
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalRun, TellsALoneEscFromTheStartOfAnArrowKey) {
  ProgramOnPty program;
  reachMenu(program);
  program.type("7");
  ASSERT_TRUE(program.waitForText("Q to Quit"));
  program.type("abc");
  program.readFor(std::chrono::milliseconds(200));
  program.type("\x1b");  // Esc deletes the whole line
  program.readFor(std::chrono::milliseconds(200));
  program.type("q\x1b[Ds\r");  // Left, then s over the q
  EXPECT_TRUE(program.waitForText("Enter angle in degrees for sine"));
}

TEST(TerminalRun, LeavesTheTerminalAsItWasAfterABreakInLineInput) {
  ProgramOnPty program;
  reachMenu(program);
  program.type("7");
  ASSERT_TRUE(program.waitForText("Q to Quit"));
  program.type("s\x03");
  ASSERT_TRUE(program.waitForText("Hit any key to return to system"));
  program.readFor(std::chrono::milliseconds(2000));  // the report stands a moment before it takes a key
  program.type("x");
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 130);
  program.expectModesAsBefore();
  program.expectScreenLeft();
}

TEST(TerminalRun, WaitsInATooSmallTerminalWithTheKeysTypedUntilItIsLargeEnough) {
  ProgramOnPty program;
  reachMenu(program);
  program.resize(60, 20);
  ASSERT_TRUE(program.waitForText("at least 80 x 25"));
  program.type("9");
  program.readFor(std::chrono::milliseconds(500));
  EXPECT_TRUE(program.running());
  program.resize(80, 25);
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalRun, EndsWhenTheTerminalGoesAway) {
  ProgramOnPty program(true);
  reachMenu(program);
  program.hangUp();
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
