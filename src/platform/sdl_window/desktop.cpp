#include "platform/sdl_window/desktop.h"

namespace {

bool announced(const char* variable) { return variable != nullptr && *variable != '\0'; }

}  // namespace

std::string desktopVideoDrivers(const char* display, const char* waylandDisplay) {
  std::string drivers;
  if (announced(display)) drivers = "x11";
  if (announced(waylandDisplay)) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}
