/*
 * Runs a private Xvfb server and acts on its windows as an ordinary X client. The constructor
 * forks the server, learns the display number through a pipe and only then connects; the window
 * methods use that connection, so they need running() to be true. waitForWindowOf supplies the
 * window id that the typing, placing and closing methods take. Input is sent as synthetic events,
 * which Xlib buffers until the method flushes them.
 */
#include "support/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// Xvfb writes the number of the display it took to this descriptor.
constexpr int kDisplayNumberFd = 3;

// Addresses the event to the window itself, so neither input focus nor a window manager is
// involved. It is only queued here; the caller flushes once after its whole sequence.
void sendKey(Display* connection, Window window, KeyCode keycode, int type) {
  XKeyEvent event{};
  event.display = connection;
  event.window = window;
  event.root = DefaultRootWindow(connection);
  event.same_screen = True;
  event.keycode = keycode;
  event.type = type;
  event.time = CurrentTime;
  XSendEvent(connection, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
             reinterpret_cast<XEvent*>(&event));
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    // The server ends with the test, however the test ends, and holds none of
    // its output open.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, fd);
    // The read end may itself have number 3; closing it after the dup2 below would then close the
    // copy just made for the server.
    close(pipeFds[0]);
    dup2(pipeFds[1], kDisplayNumberFd);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when exec fails. The constructor takes status 127 to mean that Xvfb is not
    // installed, and _exit skips the exit handlers copied from the test process.
    _exit(127);
  }
  // The parent must drop its write end, or the loop below would never see the end of the pipe if
  // the server dies without writing a number.
  close(pipeFds[1]);
  // Reading blocks until the server writes its line or ends; "7\n" leads to the name ":7".
  std::string number;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) {
    // The server closed its end of the pipe without a number: it has ended,
    // or ends now.
    const std::optional<int> status = waitForChild(server_);
    if (!status) endChild(server_, SIGKILL);
    server_ = -1;
    // Only exit status 127 clears installed_. A server that ended in another way leaves it true
    // while running() is false, so a test can tell a failed start from a missing program.
    installed_ = !(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 127);
    return;
  }
  name_ = ":" + number;
  // A window may go away between listing it and asking for its name; Xlib's
  // own handler would end the test for that.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  connection_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
  // The connection closes while the server still runs; Xlib's default handler for a lost
  // connection ends the whole process.
  if (connection_) XCloseDisplay(connection_);
  if (server_ > 0) {
    endChild(server_);
  }
}

// Lists the direct children of the root anew every 20 ms. With no window manager to put frames
// around them, the programs' top-level windows are found there.
unsigned long VirtualDisplay::waitForWindowOf(pid_t pid, std::chrono::milliseconds patience) {
  const Atom pidAtom = XInternAtom(connection_, "_NET_WM_PID", False);
  const Clock::time_point deadline = Clock::now() + patience;
  while (Clock::now() < deadline) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    long largest = 0;
    if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count)) {
      for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection_, children[i], &attributes) || attributes.map_state != IsViewable)
          continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* value = nullptr;
        const bool hasPid = XGetWindowProperty(connection_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                               &format, &items, &left, &value) == Success &&
                            value && items == 1 && format == 32;
        // Xlib returns format 32 data as an array of longs, even where a long has 64 bits, hence
        // the cast to unsigned long.
        const bool ours = hasPid && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
        if (value) XFree(value);
        const long area = static_cast<long>(attributes.width) * attributes.height;
        // A process may own small helper windows too: one of 1x1 has area 1 and loses to one of
        // 640x480 with 307200. Between equal areas the first listed stays.
        if (ours && area > largest) {
          found = children[i];
          largest = area;
        }
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

void VirtualDisplay::typeInto(unsigned long window, char c) {
  const char name[2] = {c, '\0'};
  // The keysym name of a letter or digit is the character itself, so "a" can be looked up
  // directly.
  const KeyCode keycode = XKeysymToKeycode(connection_, XStringToKeysym(name));
  for (int type : {KeyPress, KeyRelease}) sendKey(connection_, window, keycode, type);
  XFlush(connection_);
}

void VirtualDisplay::pressTogether(unsigned long window, std::initializer_list<const char*> keysyms) {
  std::vector<KeyCode> keycodes;
  for (const char* keysym : keysyms) keycodes.push_back(XKeysymToKeycode(connection_, XStringToKeysym(keysym)));
  for (KeyCode keycode : keycodes) sendKey(connection_, window, keycode, KeyPress);
  // For Alt_L and Return the order is Alt_L down, Return down, Return up, Alt_L up, so the
  // modifier is held throughout the other key.
  for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
    sendKey(connection_, window, *keycode, KeyRelease);
  XFlush(connection_);
}

ScreenRect VirtualDisplay::placeOf(unsigned long window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection_, window, &attributes)) return {};
  int x = 0, y = 0;
  Window child = 0;
  // The window's own corner (0, 0) is translated to root coordinates, because the x and y among
  // the attributes are relative to the parent.
  XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

ScreenImage VirtualDisplay::look(const ScreenRect& area) {
  ScreenImage image;
  // Reads from the root window, so anything covering a window is in the picture too. An area
  // reaching off the screen is an X error, which the handler set in the constructor ignores; the
  // image then stays empty.
  XImage* shot = XGetImage(connection_, DefaultRootWindow(connection_), area.x, area.y,
                           static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (!shot) return image;
  image.width = area.width;
  image.height = area.height;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y) & 0xFFFFFF));
  XDestroyImage(shot);
  return image;
}

// Only sends the request: the window stays until its program acts on the message.
void VirtualDisplay::askToClose(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(connection_, window, False, NoEventMask, &event);
  XFlush(connection_);
}

bool waitUntilShown(const std::function<bool()>& shows, std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  // The condition is tested before the deadline, so it is checked at least once even with a
  // patience of zero.
  while (!shows()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
