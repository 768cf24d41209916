#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/patience.h"
#include "support/program_on_display.h"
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

// Waits, as long as the patience of the tests, until `holds` is true.
bool eventually(const std::function<bool()>& holds) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return holds();
}

// What a person at the desktop sees of the program's window and does to it
// beyond typing: its title, a key held down, the clipboard.
class AtTheDesktop {
 public:
  explicit AtTheDesktop(const VirtualDisplay& display) : connection_(XOpenDisplay(display.name().c_str())) {}
  ~AtTheDesktop() {
    if (connection_) XCloseDisplay(connection_);
  }
  AtTheDesktop(const AtTheDesktop&) = delete;
  AtTheDesktop& operator=(const AtTheDesktop&) = delete;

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
    const bool answered =
        eventually([&] { return XCheckTypedWindowEvent(connection_, asker, SelectionNotify, &event); });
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
};

#define START_DISPLAY(display, ...)                                  \
  VirtualDisplay display{__VA_ARGS__};                               \
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed"; \
  ASSERT_TRUE(display.running())

const std::string kMenuTitle = "Axiomatica - Main Menu";
const std::string kHistoryPage1 = "Axiomatica - History of Geometry - page 1";
const std::string kHistoryPage2 = "Axiomatica - History of Geometry - page 2";

// From the opening to the menu, as the window's title says.
bool pastTheTitleToTheMenu(VirtualDisplay& display, const AtTheDesktop& desktop, unsigned long window) {
  // Two different keys: the same key pressed again at once looks to SDL like
  // X's automatic repeat.
  display.typeInto(window, 'x');
  display.typeInto(window, 'y');
  return desktop.waitForTitle(window, kMenuTitle);
}

TEST(WindowJourney, AltLeftRebuildsThePageBeforeAndAltHomeTheMenuAsTheTitleSays) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  AtTheDesktop desktop(display);
  ASSERT_TRUE(program.started());
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u);
  const ScreenRect place = display.placeOf(window);
  ASSERT_TRUE(pastTheTitleToTheMenu(display, desktop, window));
  ScreenImage menu;
  ASSERT_TRUE(eventually([&] {
    menu = display.look(place);
    return menu.at(place.width / 2, place.height / 2) != 0;  // the menu's blue, not the title's black
  }));
  display.typeInto(window, '6');
  ASSERT_TRUE(desktop.waitForTitle(window, kHistoryPage1));
  display.typeInto(window, 'a');
  ASSERT_TRUE(desktop.waitForTitle(window, kHistoryPage2));
  display.pressTogether(window, {"Alt_L", "Left"});
  EXPECT_TRUE(desktop.waitForTitle(window, kHistoryPage1));
  display.pressTogether(window, {"Alt_L", "Home"});
  ASSERT_TRUE(desktop.waitForTitle(window, kMenuTitle));
  EXPECT_TRUE(eventually([&] { return display.look(place) == menu; })) << "the menu as it was first shown";
}

// Presses that come faster than the program rebuilds each count: two Backs
// are two places. And the menu, then Back, returns to the page one left.
TEST(WindowJourney, EveryBackOfABurstCountsAndBackFromTheMenuReturnsToThePage) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  AtTheDesktop desktop(display);
  ASSERT_TRUE(program.started());
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(pastTheTitleToTheMenu(display, desktop, window));
  display.typeInto(window, '6');
  ASSERT_TRUE(desktop.waitForTitle(window, kHistoryPage1));
  // Two different keys in turn: the same key again at once looks like X's
  // automatic repeat.
  const char pageKeys[] = {'a', 'b', 'a'};
  for (int page = 2; page <= 4; ++page) {
    display.typeInto(window, pageKeys[page - 2]);
    ASSERT_TRUE(desktop.waitForTitle(window, "Axiomatica - History of Geometry - page " + std::to_string(page)));
  }
  // The arrow and the keypad's, for the same reason.
  display.pressTogether(window, {"Alt_L", "Left"});
  display.pressTogether(window, {"Alt_L", "KP_Left"});
  ASSERT_TRUE(desktop.waitForTitle(window, kHistoryPage2)) << desktop.title(window);
  display.pressTogether(window, {"Alt_L", "Home"});
  ASSERT_TRUE(desktop.waitForTitle(window, kMenuTitle));
  display.pressTogether(window, {"Alt_L", "Left"});
  EXPECT_TRUE(desktop.waitForTitle(window, kHistoryPage2)) << desktop.title(window);
}

TEST(WindowJourney, AHeldKeyTurnsOnePageAtAPause) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  AtTheDesktop desktop(display);
  ASSERT_TRUE(program.started());
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(pastTheTitleToTheMenu(display, desktop, window));
  display.typeInto(window, '6');
  ASSERT_TRUE(desktop.waitForTitle(window, kHistoryPage1));
  desktop.hold(window, "space", std::chrono::milliseconds(600));
  // Had the repeats counted, the page before would be a later one.
  display.pressTogether(window, {"Alt_L", "Left"});
  EXPECT_TRUE(desktop.waitForTitle(window, kHistoryPage1)) << desktop.title(window);
}

TEST(WindowJourney, CtrlShiftCPutsTheScreensRowsOnTheClipboard) {
  START_DISPLAY(display);
  ProgramOnDisplay program(display);
  AtTheDesktop desktop(display);
  ASSERT_TRUE(program.started());
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(pastTheTitleToTheMenu(display, desktop, window));
  display.pressTogether(window, {"Control_L", "Shift_L", "c"});
  std::string text;
  ASSERT_TRUE(eventually([&] { return !(text = desktop.clipboard()).empty(); }));
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 25u);
  EXPECT_NE(text.find("                               Main Menu"), std::string::npos) << text;
  EXPECT_NE(text.find("****    Axiomatica   ****"), std::string::npos) << text;
  EXPECT_EQ(desktop.title(window), kMenuTitle) << "the menu took no key";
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
    ProgramOnDisplay program(display);
    ASSERT_TRUE(program.started());
    const unsigned long window = program.window();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(display.placeOf(window), c.expected);
  }
}

}  // namespace
