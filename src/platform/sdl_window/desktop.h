#pragma once

#include <string>
#include <string_view>

// The SDL video drivers to try, from the DISPLAY and WAYLAND_DISPLAY variables
// (null when unset): only the desktops that are announced, so that SDL neither
// takes over the console through KMS nor reports a failed Wayland connection
// when no desktop runs. Empty when there is none.
std::string desktopVideoDrivers(const char* display, const char* waylandDisplay);

// Whether the window should be drawn by SDL's own software renderer rather
// than through OpenGL. Where no GPU can be reached (no DRI render node or
// NVIDIA device this user may open), OpenGL is itself a software rasteriser
// that takes a third of a second to start and costs several times as much for
// every blink; over a remote X connection it is slower still. The software
// renderer starts at once and hands X a finished picture.
bool drawWithoutGpu(std::string_view videoDriver, std::string_view display, bool gpuUsable);
