#pragma once

#include <memory>

#include "screen/platform.h"

// The window backend lives in a module of its own, loaded only where a
// display is indicated: the terminal backend, and a start in a terminal, load
// none of SDL2 and its libraries. The module is found beside the program (a
// build) or in the package's library folder (an installation).
//
// Returns null, quietly, when the module cannot be loaded or no window opened.
std::unique_ptr<Platform> openWindowBackend();

// What the module gives: a new window backend, or null where no display can
// be opened. The caller owns it.
extern "C" Platform* axiomatica_open_window();
inline constexpr const char* kOpenWindowSymbol = "axiomatica_open_window";
