#include "platform/sdl_window/sdl_window.h"

// Placeholder until the window backend lands.
std::unique_ptr<Platform> openSdlWindow() { return nullptr; }
