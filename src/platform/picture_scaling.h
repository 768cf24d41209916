#pragma once

#include "platform/picture.h"
#include "screen/display_mode.h"

// The picture resampled to width x height by area: each new pixel is the
// average of the source pixels it covers, weighted by how much it covers them.
// This is what a nearest-neighbour enlargement followed by a smooth reduction
// gives, so edges stay sharp and rows stay even.
Picture resample(const Picture& source, int width, int height);

// The picture as the screen shows it, `width` pixels wide.
inline Picture asOnScreen(const Picture& source, int width) {
  return resample(source, width, kScreenAspect.heightFor(width));
}
