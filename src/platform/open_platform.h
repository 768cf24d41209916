#pragma once

#include <memory>
#include <string>

#include "screen/platform.h"

// Opens the backend for this run: the window where a display can be opened,
// otherwise the terminal. Returns null with a one-line reason in `error` when
// neither can be had.
std::unique_ptr<Platform> openPlatform(std::string& error);
