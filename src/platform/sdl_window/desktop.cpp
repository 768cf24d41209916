/*
 * Chooses how a window starts on the desktop: the video drivers to try, drawing with or without
 * the GPU, and the first size.
 */
#include "platform/sdl_window/desktop.h"

#include <algorithm>

#include "platform/display_probe.h"
#include "screen/display_mode.h"

namespace {

constexpr int kSmallestUnit = 160;  // 640x480 in units of 4x3
constexpr int kMostPercent = 90;

// A variable that is set but empty counts as unset.
bool announced(const char* variable) { return variable != nullptr && *variable != '\0'; }

}  // namespace

std::string desktopVideoDrivers(const char* display, const char* waylandDisplay) {
  std::string drivers;
  if (announced(waylandDisplay)) drivers = "wayland";
  if (announced(display)) drivers += drivers.empty() ? "x11" : ",x11";
  return drivers;
}

bool drawWithoutGpu(std::string_view videoDriver, std::string_view display, bool gpuUsable) {
  if (videoDriver != "x11") return false;
  return !gpuUsable || xDisplayIsRemote(display);
}

PixelSize firstWindowSize(PixelSize workArea, PixelSize frame) {
  const int width = std::min(workArea.width - frame.width, workArea.width * kMostPercent / 100);
  const int height = std::min(workArea.height - frame.height, workArea.height * kMostPercent / 100);
  // A work area of 1920x1080 without a frame allows 1728x972; the smaller of 432 and 324 units
  // gives a window of 1296x972.
  const int unit = std::max(kSmallestUnit, std::min(width / kScreenAspect.across, height / kScreenAspect.down));
  return {kScreenAspect.across * unit, kScreenAspect.down * unit};
}
