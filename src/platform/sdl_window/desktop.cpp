#include "platform/sdl_window/desktop.h"

namespace {

bool announced(const char* variable) { return variable != nullptr && *variable != '\0'; }

// An X display name is [host]:display[.screen]; no host, or "unix", is this machine.
bool remoteDisplay(std::string_view display) {
  const std::string_view host = display.substr(0, display.rfind(':'));
  return !host.empty() && host != "unix";
}

}  // namespace

std::string desktopVideoDrivers(const char* display, const char* waylandDisplay) {
  std::string drivers;
  if (announced(display)) drivers = "x11";
  if (announced(waylandDisplay)) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

bool drawWithoutGpu(std::string_view videoDriver, std::string_view display, bool gpuUsable) {
  if (videoDriver != "x11") return false;
  return !gpuUsable || remoteDisplay(display);
}
