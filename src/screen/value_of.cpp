#include <cstdlib>
#include <string>

#include "screen/screen.h"

// Placeholder until the full reader lands.
double valueOf(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }
