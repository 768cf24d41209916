#pragma once

#include <SDL_video.h>

// Alt+Enter's full screen. A window manager that keeps the desktop's
// full-screen protocol (every Wayland compositor, the X desktops) is asked to
// show the window over the whole display. An X display without one would
// leave that request unanswered while SDL takes the window to be as large as
// the display, and draw only its top-left part; there the window covers the
// display itself, without a frame, and goes back to where it was.
class Fullscreen {
 public:
  explicit Fullscreen(SDL_Window* window) : window_(window) {}

  void toggle();

 private:
  void cover();
  void uncover();

  SDL_Window* window_;
  bool covering_ = false;
  SDL_Rect windowed_{};  // where the window stood before it covered the display
};
