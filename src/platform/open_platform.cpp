#include "platform/open_platform.h"

// Placeholder until the window and terminal backends land.
std::unique_ptr<Platform> openPlatform(std::string& error) {
  error = "no display backend is built yet";
  return nullptr;
}
