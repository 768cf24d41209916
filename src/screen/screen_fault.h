#pragma once

#include <string>

// A failing canvas operation; the Screen turns it into the fatal error report.
struct ScreenFault {
  std::string message;  // "Illegal function call" or "Overflow"
};
