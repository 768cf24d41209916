#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "screen/color.h"

typedef struct _XDisplay Display;

// An X server of its own (Xvfb, on a display number it finds free) and a
// client connection to it, through which a test does what a person and a
// window manager would do to a window: type a key into it, close it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // False when Xvfb is not installed; the test is then skipped.
  bool installed() const { return installed_; }
  bool running() const { return connection_ != nullptr; }
  const std::string& name() const { return name_; }  // ":N", for DISPLAY

  // The first top-level window named `title`, waiting up to `patience` for it
  // to appear; 0 when none did.
  unsigned long waitForWindow(std::string_view title, std::chrono::milliseconds patience);
  // A key press and release of the character `c`, sent to `window`.
  void typeInto(unsigned long window, char c);
  // What the window manager sends when the user clicks the close button.
  void askToClose(unsigned long window);

  // What `window` shows, pixel by pixel; empty when it cannot be read.
  struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  };
  Screenshot capture(unsigned long window);

 private:
  pid_t server_ = -1;
  bool installed_ = true;
  std::string name_;
  Display* connection_ = nullptr;
};
