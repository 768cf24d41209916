#include "platform/sdl_window/desktop.h"

#include <algorithm>

namespace {

constexpr int kSmallestUnit = 160;  // 640x480 in units of 4x3
constexpr int kMostPercent = 90;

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

PixelSize firstWindowSize(PixelSize workArea, PixelSize frame) {
  const int width = std::min(workArea.width - frame.width, workArea.width * kMostPercent / 100);
  const int height = std::min(workArea.height - frame.height, workArea.height * kMostPercent / 100);
  const int unit = std::max(kSmallestUnit, std::min(width / 4, height / 3));
  return {4 * unit, 3 * unit};
}
