#pragma once

#include <memory>
#include <string>

#include "screen/platform.h"

// The terminal backend: raw mode and the alternate screen on the controlling
// terminal, restored on every way out. Returns null with a one-line reason in
// `error` when standard input or output is not a terminal.
std::unique_ptr<Platform> openTerminal(std::string& error);
