#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "support/patience.h"

typedef struct _XDisplay Display;

// A rectangle of the screen in pixels, from its top-left corner.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ScreenRect& rect) {
    return out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
  }
};

// What the screen shows of a rectangle, as 0xRRGGBB values, row by row.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

// An X server of its own (Xvfb, on a display number it finds free, with a
// screen of the size asked and no window manager) and a client connection to
// it, through which a test does what a person would do to a window: type a key
// into it, look at the screen, close it as a window manager's close button does.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1024, int height = 768);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // False when Xvfb is not installed; the test is then skipped.
  bool installed() const { return installed_; }
  bool running() const { return connection_ != nullptr; }
  const std::string& name() const { return name_; }  // ":N", for DISPLAY

  // The largest top-level window of the process `pid` (by its _NET_WM_PID),
  // waiting up to `patience` for it to show; 0 when none did.
  unsigned long waitForWindowOf(pid_t pid, std::chrono::milliseconds patience);
  // A key press and release of the character `c`, sent to `window`.
  void typeInto(unsigned long window, char c);
  // The keys named by their X keysyms ("Alt_L", "Return") pressed in order
  // and released in the reverse order, sent to `window`.
  void pressTogether(unsigned long window, std::initializer_list<const char*> keysyms);
  // Where the window stands on the screen, its frame not included.
  ScreenRect placeOf(unsigned long window);
  ScreenImage look(const ScreenRect& area);
  // What the window manager sends when the user clicks the close button.
  void askToClose(unsigned long window);

 private:
  pid_t server_ = -1;
  bool installed_ = true;
  std::string name_;
  Display* connection_ = nullptr;
};

// Looks at the screen until `shows` holds of what it shows, up to `patience`:
// a program has drawn when it waits, and the X server shows it a moment later.
bool waitUntilShown(const std::function<bool()>& shows, std::chrono::milliseconds patience = kPatience);
