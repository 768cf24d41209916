#pragma once

#include <string>
#include <string_view>

#include "platform/pixel_geometry.h"

// The SDL video drivers to try, from the DISPLAY and WAYLAND_DISPLAY variables
// (null when unset): only the desktops that are announced, so that SDL neither
// takes over the console through KMS nor reports a failed Wayland connection
// when no desktop runs. Where both are announced (a Wayland desktop with
// XWayland), Wayland comes first: at a scaled desktop's scale XWayland's
// window is drawn at the unscaled size and enlarged, blurred, by the
// compositor, while a Wayland window draws at the output's own pixels.
// Empty when there is none.
std::string desktopVideoDrivers(const char* display, const char* waylandDisplay);

// Whether the window should be drawn by SDL's own software renderer rather
// than through OpenGL. Where no GPU can be reached (no DRI render node or
// NVIDIA device this user may open), OpenGL is itself a software rasteriser
// that takes a third of a second to start and costs several times as much for
// every blink; over a remote X connection it is slower still. The software
// renderer starts at once and hands X a finished picture.
bool drawWithoutGpu(std::string_view videoDriver, std::string_view display, bool gpuUsable);

// The window's first size, in window points: the largest 4:3 size whose
// window, with its frame (`frame`: what the frame adds each way), fits the
// desktop's work area (the display less its panels), and at most 90% of that
// area each way, so that the desktop still shows around it; never less than
// 640x480.
PixelSize firstWindowSize(PixelSize workArea, PixelSize frame);
