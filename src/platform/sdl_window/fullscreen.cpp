#include "platform/sdl_window/fullscreen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window that an X window manager names as its own, or None.
Window supportingWindow(Display* display, Window of, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return named;
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Whether a window manager on the window's display answers full-screen
// requests; true wherever that cannot be told (not an X display).
bool windowManagerTakesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  // A manager that has gone may leave its window's name behind on the root;
  // asking that window then fails, which must not end the program.
  XSync(display, False);
  const auto previous = XSetErrorHandler(ignoreXError);
  const Window manager = supportingWindow(display, DefaultRootWindow(display), check);
  const bool runs = manager != None && supportingWindow(display, manager, check) == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return runs;
}

}  // namespace

void Fullscreen::toggle() {
  if (covering_) {
    uncover();
    return;
  }
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (fullscreen) {
    SDL_SetWindowFullscreen(window_, 0);
  } else if (windowManagerTakesFullscreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    cover();
  }
}

void Fullscreen::cover() {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  covering_ = true;
}

void Fullscreen::uncover() {
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  covering_ = false;
}
