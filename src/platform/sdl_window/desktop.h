#pragma once

#include <string>

// The SDL video drivers to try, from the DISPLAY and WAYLAND_DISPLAY variables
// (null when unset): only the desktops that are announced, so that SDL neither
// takes over the console through KMS nor reports a failed Wayland connection
// when no desktop runs. Empty when there is none.
std::string desktopVideoDrivers(const char* display, const char* waylandDisplay);
