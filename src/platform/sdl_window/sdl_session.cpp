#include "platform/sdl_window/sdl_session.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/sdl_window/desktop.h"

namespace {

constexpr const char* kTitle = "Axiomatica";
constexpr PixelSize kMinimumWindow{320, 240};

// A GPU this user may open: a DRI render node or NVIDIA's control device.
bool gpuUsable() {
  constexpr int kFirstRenderNode = 128;
  constexpr int kRenderNodes = 64;
  for (int node = kFirstRenderNode; node < kFirstRenderNode + kRenderNodes; ++node) {
    const std::string path = "/dev/dri/renderD" + std::to_string(node);
    if (access(path.c_str(), R_OK | W_OK) == 0) return true;
  }
  return access("/dev/nvidiactl", R_OK | W_OK) == 0;
}

}  // namespace

std::unique_ptr<SdlSession> SdlSession::open(std::string& whyNot) {
  // SDL's reason, taken before the session's end quits SDL and forgets it.
  const auto fail = [&whyNot] {
    whyNot = SDL_GetError();
    return nullptr;
  };
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    const std::string drivers = desktopVideoDrivers(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) {
      whyNot = "neither DISPLAY nor WAYLAND_DISPLAY names a display";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // A tutor left open on a page should not keep the screen awake, nor switch
  // off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // SIGINT and SIGTERM end the program as they end any other, rather than
  // being turned into a quiet close of the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // From here on the session's end undoes whatever was started.
  std::unique_ptr<SdlSession> session(new SdlSession);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail();
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  const char* display = std::getenv("DISPLAY");
  if (drawWithoutGpu(videoDriver ? videoDriver : "", display ? display : "", gpuUsable())) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The work area is what the window manager leaves free of panels
  // (_NET_WORKAREA on X11); the frame is known once the window is shown.
  SDL_Rect workArea{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &workArea) != 0) workArea = {0, 0, 0, 0};
  const PixelSize size = firstWindowSize({workArea.w, workArea.h}, {0, 0});
  session->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!session->window_) return fail();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(session->window_, &top, &left, &bottom, &right) == 0) {
    const PixelSize framed = firstWindowSize({workArea.w, workArea.h}, {left + right, top + bottom});
    if (framed != size) {
      SDL_SetWindowSize(session->window_, framed.width, framed.height);
      SDL_SetWindowPosition(session->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  session->renderer_ = SDL_CreateRenderer(session->window_, -1, 0);
  if (!session->renderer_) return fail();
  SDL_SetWindowMinimumSize(session->window_, kMinimumWindow.width, kMinimumWindow.height);
  SDL_StartTextInput();
  return session;
}

SdlSession::~SdlSession() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}
