#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/virtual_display.h"

// The real program in a window on a display of its own: closed by the user
// during the opening animation and in the middle of a lesson, and switched to
// full screen and back.
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{30};
constexpr const char* kTitle = "Axiomatica";

// The program started with a display and no terminal, so that it opens its
// window. Its frame trace (one line for each frame shown and each key taken)
// tells the test what it has done.
class ProgramInWindow {
 public:
  explicit ProgramInWindow(const VirtualDisplay& display) {
    int traceFds[2];
    if (pipe(traceFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(traceFds[0]);
      setenv("DISPLAY", display.name().c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      setenv("AXIOMATICA_TRACE_FD", std::to_string(traceFds[1]).c_str(), 1);
      // A sanitized build counts what the system's display and bus libraries
      // keep until the process ends as leaks, and would end with status 1.
      const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0").c_str(), 1);
      const int nothing = open("/dev/null", O_RDWR);
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
      execl(AXIOMATICA_BINARY, AXIOMATICA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(traceFds[1]);
    trace_ = traceFds[0];
  }
  ~ProgramInWindow() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (trace_ >= 0) close(trace_);
  }

  // Reads the trace until a frame was shown and then nothing more happened
  // for `quiet`: the program waits for a key (the window draws only when the
  // picture changes, and no pause of the program is that long).
  bool waitUntilIdle(std::chrono::milliseconds quiet = std::chrono::milliseconds(1000)) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    const std::size_t framesBefore = framesShown_;
    Clock::time_point lastEvent = Clock::now();
    while (Clock::now() < deadline) {
      if (framesShown_ > framesBefore && Clock::now() - lastEvent >= quiet) return true;
      pollfd fd{trace_, POLLIN, 0};
      if (poll(&fd, 1, 50) > 0) {
        char bytes[4096];
        const ssize_t n = read(trace_, bytes, sizeof bytes);
        if (n <= 0) return false;
        const std::string_view lines(bytes, static_cast<std::size_t>(n));
        for (std::size_t at = lines.find("frame"); at != std::string_view::npos; at = lines.find("frame", at + 1))
          ++framesShown_;
        lastEvent = Clock::now();
      }
    }
    return false;
  }

  // The window that shows a frame is the program's for good: the renderer
  // may replace the first one SDL opens.
  bool waitForFirstFrame() { return waitUntilIdle(std::chrono::milliseconds(0)); }

  int wait() {
    int status = 0;
    const Clock::time_point deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return status;
      }
      usleep(10000);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int trace_ = -1;
  bool exited_ = false;
  std::size_t framesShown_ = 0;
};

#define START_DISPLAY(display, ...)                                 \
  VirtualDisplay display{__VA_ARGS__};                              \
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed"; \
  ASSERT_TRUE(display.running())

TEST(WindowRun, ClosingTheWindowDuringTheOpeningEndsTheProgramWithStatusZero) {
  START_DISPLAY(display);
  ProgramInWindow program(display);
  ASSERT_TRUE(program.waitForFirstFrame()) << "no frame was drawn";
  const unsigned long window = display.waitForWindow(kTitle, kPatience);
  ASSERT_NE(window, 0u) << "no window appeared";
  display.askToClose(window);
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(WindowRun, ClosingTheWindowInTheMiddleOfALessonEndsTheProgramWithStatusZero) {
  START_DISPLAY(display);
  ProgramInWindow program(display);
  ASSERT_TRUE(program.waitUntilIdle()) << "the opening did not come to wait for a key";
  const unsigned long window = display.waitForWindow(kTitle, kPatience);
  ASSERT_NE(window, 0u) << "no window appeared";
  // Past the opening and the title, then the solid geometry lesson's first page.
  for (char key : {'x', 'y', '3'}) {
    display.typeInto(window, key);
    ASSERT_TRUE(program.waitUntilIdle()) << "the program did not come to wait for a key";
  }
  display.askToClose(window);
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(WindowRun, AltEnterShowsTheWholePictureFullScreenAndBackWithoutAWindowManager) {
  // A screen wider than 4:3 leaves black bands above and below the picture.
  constexpr ScreenRect kScreen{0, 0, 1280, 1024};
  constexpr ScreenRect kPicture{0, 32, 1280, 960};
  constexpr std::uint32_t kBlack = 0x000000;
  constexpr std::uint32_t kMenuBlue = 0x0000AA;
  START_DISPLAY(display, kScreen.width, kScreen.height);
  ProgramInWindow program(display);
  ASSERT_TRUE(program.waitUntilIdle()) << "the opening did not come to wait for a key";
  const unsigned long window = display.waitForWindow(kTitle, kPatience);
  ASSERT_NE(window, 0u) << "no window appeared";
  for (char key : {'x', 'y'}) {
    display.typeInto(window, key);
    ASSERT_TRUE(program.waitUntilIdle()) << "the program did not come to the menu";
  }
  const ScreenRect windowed = display.placeOf(window);
  const ScreenImage menu = display.look(windowed);

  display.pressTogether(window, {"Alt_L", "Return"});
  ASSERT_TRUE(program.waitUntilIdle()) << "nothing was drawn for full screen";
  EXPECT_EQ(display.placeOf(window), kScreen);
  const ScreenImage full = display.look(kScreen);
  const int top = kPicture.y;
  const int bottom = kPicture.y + kPicture.height - 1;
  const int right = kPicture.width - 1;
  struct Spot {
    const char* name;
    int x;
    int y;
    std::uint32_t expected;
  };
  const Spot spots[] = {
      {"band above", right, top - 1, kBlack},
      {"picture's top left", 1, top + 1, kMenuBlue},
      {"picture's top right", right - 1, top + 1, kMenuBlue},
      {"picture's bottom left", 1, bottom - 1, kMenuBlue},
      {"picture's bottom right", right - 1, bottom - 1, kMenuBlue},
      {"band below", 0, bottom + 1, kBlack},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    EXPECT_EQ(full.at(spot.x, spot.y), spot.expected);
  }

  display.pressTogether(window, {"Alt_L", "Return"});
  ASSERT_TRUE(program.waitUntilIdle()) << "nothing was drawn for the window";
  EXPECT_EQ(display.placeOf(window), windowed);
  EXPECT_TRUE(display.look(windowed) == menu) << "the window shows another picture than before full screen";
}

}  // namespace
