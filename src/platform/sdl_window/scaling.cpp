/*
 * Places a mode's picture in the drawable area and picks its enlargement, and maps rectangles of
 * native pixels into such an area.
 */
#include "platform/sdl_window/scaling.h"

#include <algorithm>

namespace {

int wholeFactorCovering(int length, int native) { return std::max(1, (length + native - 1) / native); }

}  // namespace

Scaling scalingFor(DrawablePixelSize drawable, PixelSize native) {
  Scaling scaling;
  // Keeps zero sizes away from the divisions below; the factors stay 1.
  if (drawable.width <= 0 || drawable.height <= 0 || native.width <= 0 || native.height <= 0) return scaling;
  scaling.area = fourByThreeIn(drawable);
  const DrawablePixelRect& area = scaling.area;
  if (area.height >= native.height && area.height % native.height == 0) return scaling;
  // For an area of 640x480 and 320x400 native pixels both factors are 2: the picture grows to
  // 640x800 and is filtered down to 480 lines.
  scaling.prescaleX = wholeFactorCovering(area.width, native.width);
  scaling.prescaleY = wholeFactorCovering(area.height, native.height);
  scaling.linearFinish = true;
  return scaling;
}

DrawablePixelRect inArea(PixelRect native, PixelSize nativeSize, DrawablePixelRect area) {
  if (native.width <= 0 || native.height <= 0 || nativeSize.width <= 0 || nativeSize.height <= 0) return {};
  const auto along = [](int at, int nativeLength, int areaStart, int areaLength) {
    return areaStart + static_cast<int>(static_cast<long long>(at) * areaLength / nativeLength);
  };
  // Both edges are mapped rather than the length, so neighbours meet without a gap: 3 native
  // pixels over 10 have their edges at 0, 3, 6 and 10.
  const int left = along(native.x, nativeSize.width, area.x, area.width);
  const int right = along(native.x + native.width, nativeSize.width, area.x, area.width);
  const int top = along(native.y, nativeSize.height, area.y, area.height);
  const int bottom = along(native.y + native.height, nativeSize.height, area.y, area.height);
  return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}
