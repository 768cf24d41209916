#pragma once

#include <memory>

#include "screen/platform.h"

// The window backend: an SDL2 window showing the mode's native picture scaled
// into a 4:3 area. Returns null, quietly, when no display can be opened.
std::unique_ptr<Platform> openSdlWindow();
