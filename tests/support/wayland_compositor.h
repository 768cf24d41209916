#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "support/virtual_display.h"

// A Wayland compositor of its own: sway on its headless backend, with one
// output of the size and scale asked and no input devices, run as a user
// without root (nobody, where the test runs as root, as sway insists), its
// socket in a runtime folder of its own. A test does through it what a
// person at a Wayland desktop does: types keys (wtype, through a virtual
// keyboard that stays on the seat, so that a window has its keyboard from
// the start), looks at the output (grim, in the output's own pixels) and asks
// the compositor what it shows (swaymsg).
class WaylandCompositor {
 public:
  WaylandCompositor(int width, int height, int scale);
  ~WaylandCompositor();
  WaylandCompositor(const WaylandCompositor&) = delete;
  WaylandCompositor& operator=(const WaylandCompositor&) = delete;

  // The programs of the test that are not installed ("sway grim"); the test
  // is then skipped.
  const std::string& missing() const { return missing_; }
  // The compositor answers and its seat has the keyboard.
  bool running() const { return !socket_.empty() && !ipc_.empty(); }

  // For WAYLAND_DISPLAY (a path) and XDG_RUNTIME_DIR.
  const std::string& socket() const { return socket_; }
  std::string runtimeFolder() const { return scratch_.path.string(); }

  // A key press and release of the character `c`.
  bool type(char c);
  // A key (an XKB keysym name, "Return") with the left Alt held.
  bool typeWithAlt(const char* keysym);
  // The whole output, in its pixels.
  ScreenImage look();
  // Whether the focused window is full screen.
  bool focusedIsFullscreen();

 private:
  // Runs `argv` with the compositor's environment: its output, or nothing
  // when it failed or did not end within the patience of the tests.
  std::optional<std::string> run(std::vector<std::string> argv);

  ScratchFolder scratch_;
  std::string missing_;
  pid_t compositor_ = -1;
  pid_t keyboard_ = -1;
  std::string socket_;
  std::string ipc_;
};
