#include "platform/terminal/terminal_platform.h"

// Placeholder until the terminal backend lands.
std::unique_ptr<Platform> openTerminal(std::string& error) {
  error = "the terminal backend is not built yet";
  return nullptr;
}
