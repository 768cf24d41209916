#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "support/virtual_display.h"

// After GoogleTest, whose names Xlib's macros (None, Bool) would replace.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// The real program in a window: back a place, to the menu, the title naming
// the place, a held key at a pause, the screen's text copied, and the first
// size of the window on two common screens. The window's title says where
// the program is, so the tests wait for it.
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{30};

// Waits, as long as the patience of the tests, until `holds` is true.
bool eventually(const std::function<bool()>& holds) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return holds();
}

class WindowedProgram {
 public:
  explicit WindowedProgram(const VirtualDisplay& display) : connection_(XOpenDisplay(display.name().c_str())) {
    int traceFds[2];
    if (pipe(traceFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(traceFds[0]);
      setenv("AXIOMATICA_TRACE_FD", std::to_string(traceFds[1]).c_str(), 1);
      setenv("DISPLAY", display.name().c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      // The display and bus libraries keep what they allocated until the end.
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
  ~WindowedProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (connection_) XCloseDisplay(connection_);
    if (trace_ >= 0) close(trace_);
  }

  // The program's window, once it has shown its first frame: the renderer may
  // replace the first window SDL opens.
  unsigned long window(VirtualDisplay& display) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    std::string line;
    while (line.rfind("frame", 0) != 0) {
      pollfd ready{trace_, POLLIN, 0};
      char c;
      if (Clock::now() > deadline || poll(&ready, 1, 100) < 0) return 0;
      if ((ready.revents & (POLLIN | POLLHUP)) == 0) continue;
      if (read(trace_, &c, 1) != 1) return 0;
      line = c == '\n' ? std::string() : line + c;
    }
    return display.waitForWindow("Axiomatica", kPatience);
  }

  std::string title(unsigned long window) const {
    char* name = nullptr;
    if (XFetchName(connection_, window, &name) == 0 || name == nullptr) return {};
    std::string text(name);
    XFree(name);
    return text;
  }

  bool waitForTitle(unsigned long window, const std::string& expected) const {
    return eventually([&] { return title(window) == expected; });
  }

  // A key held down for `length`, as the keyboard gives it: the X server
  // repeats it, soon and often, until it is released.
  void hold(unsigned long window, const char* keysym, std::chrono::milliseconds length) const {
    constexpr unsigned kRepeatDelayMs = 50;
    constexpr unsigned kRepeatIntervalMs = 20;
    XkbSetAutoRepeatRate(connection_, XkbUseCoreKbd, kRepeatDelayMs, kRepeatIntervalMs);
    XSetInputFocus(connection_, window, RevertToParent, CurrentTime);
    const KeyCode keycode = XKeysymToKeycode(connection_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(connection_, keycode, True, CurrentTime);
    XFlush(connection_);
    std::this_thread::sleep_for(length);
    XTestFakeKeyEvent(connection_, keycode, False, CurrentTime);
    XFlush(connection_);
  }

  // The text on the clipboard, as an application asks for it; empty while
  // nothing is there.
  std::string clipboard() const {
    const Window asker = XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1, 1, 0, 0, 0);
    const Atom into = XInternAtom(connection_, "AXIOMATICA_CLIPBOARD", False);
    XConvertSelection(connection_, XInternAtom(connection_, "CLIPBOARD", False),
                      XInternAtom(connection_, "UTF8_STRING", False), into, asker, CurrentTime);
    XFlush(connection_);
    std::string text;
    XEvent event;
    const bool answered = eventually([&] { return XCheckTypedWindowEvent(connection_, asker, SelectionNotify, &event); });
    if (answered && event.xselection.property != None) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0, left = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(connection_, asker, into, 0, 1 << 20, False, AnyPropertyType, &type, &format, &items,
                             &left, &data) == Success &&
          data) {
        text.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
      }
    }
    XDestroyWindow(connection_, asker);
    return text;
  }

 private:
  Display* connection_;
  pid_t pid_ = -1;
  int trace_ = -1;
};

#define START_DISPLAY(display, ...)                                 \
  VirtualDisplay display{__VA_ARGS__};                              \
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed"; \
  ASSERT_TRUE(display.running())

const std::string kMenuTitle = "Axiomatica - Main Menu";
const std::string kHistoryPage1 = "Axiomatica - History of Geometry - page 1";
const std::string kHistoryPage2 = "Axiomatica - History of Geometry - page 2";

TEST(WindowJourney, AltLeftRebuildsThePageBeforeAndAltHomeTheMenuAsTheTitleSays) {
  START_DISPLAY(display);
  WindowedProgram program(display);
  const unsigned long window = program.window(display);
  ASSERT_NE(window, 0u);
  const ScreenRect place = display.placeOf(window);
  // Two different keys: the same key pressed again at once looks to SDL like
  // X's automatic repeat.
  display.typeInto(window, 'x');
  display.typeInto(window, 'y');
  ASSERT_TRUE(program.waitForTitle(window, kMenuTitle));
  ScreenImage menu;
  ASSERT_TRUE(eventually([&] {
    menu = display.look(place);
    return menu.at(place.width / 2, place.height / 2) != 0;  // the menu's blue, not the title's black
  }));
  display.typeInto(window, '6');
  ASSERT_TRUE(program.waitForTitle(window, kHistoryPage1));
  display.typeInto(window, 'a');
  ASSERT_TRUE(program.waitForTitle(window, kHistoryPage2));
  display.pressTogether(window, {"Alt_L", "Left"});
  EXPECT_TRUE(program.waitForTitle(window, kHistoryPage1));
  display.pressTogether(window, {"Alt_L", "Home"});
  ASSERT_TRUE(program.waitForTitle(window, kMenuTitle));
  EXPECT_TRUE(eventually([&] { return display.look(place) == menu; })) << "the menu as it was first shown";
}

TEST(WindowJourney, AHeldKeyTurnsOnePageAtAPause) {
  START_DISPLAY(display);
  WindowedProgram program(display);
  const unsigned long window = program.window(display);
  ASSERT_NE(window, 0u);
  // Two different keys: the same key pressed again at once looks to SDL like
  // X's automatic repeat.
  display.typeInto(window, 'x');
  display.typeInto(window, 'y');
  ASSERT_TRUE(program.waitForTitle(window, kMenuTitle));
  display.typeInto(window, '6');
  ASSERT_TRUE(program.waitForTitle(window, kHistoryPage1));
  program.hold(window, "space", std::chrono::milliseconds(600));
  // Had the repeats counted, the page before would be a later one.
  display.pressTogether(window, {"Alt_L", "Left"});
  EXPECT_TRUE(program.waitForTitle(window, kHistoryPage1)) << program.title(window);
}

TEST(WindowJourney, CtrlShiftCPutsTheScreensRowsOnTheClipboard) {
  START_DISPLAY(display);
  WindowedProgram program(display);
  const unsigned long window = program.window(display);
  ASSERT_NE(window, 0u);
  // Two different keys: the same key pressed again at once looks to SDL like
  // X's automatic repeat.
  display.typeInto(window, 'x');
  display.typeInto(window, 'y');
  ASSERT_TRUE(program.waitForTitle(window, kMenuTitle));
  display.pressTogether(window, {"Control_L", "Shift_L", "c"});
  std::string text;
  ASSERT_TRUE(eventually([&] { return !(text = program.clipboard()).empty(); }));
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 25u);
  EXPECT_NE(text.find("                               Main Menu"), std::string::npos) << text;
  EXPECT_NE(text.find("****    Axiomatica   ****"), std::string::npos) << text;
  EXPECT_EQ(program.title(window), kMenuTitle) << "the menu took no key";
}

TEST(WindowJourney, OpensAtTheLargest4By3SizeThatFitsTheScreen) {
  struct Case {
    int width, height;
    ScreenRect expected;
  };
  const Case cases[] = {{1366, 768, {223, 39, 920, 690}}, {1280, 1024, {64, 80, 1152, 864}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    START_DISPLAY(display, c.width, c.height);
    WindowedProgram program(display);
    const unsigned long window = program.window(display);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(display.placeOf(window), c.expected);
  }
}

}  // namespace
