/*
 * Opens a platform and runs the program through a Guide on it, with exit status 2 for any
 * arguments and 1 when no platform opens.
 */
#include <cstdio>

#include "platform/open_platform.h"
#include "screen/screen.h"
#include "shell/guide.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "%s: takes no arguments\n", argv[0]);
    return 2;
  }
  std::string error;
  std::unique_ptr<Platform> platform = openPlatform(error);
  if (!platform) {
    std::fprintf(stderr, "axiomatica: %s\n", error.c_str());
    return 1;
  }
  Guide guide(*platform);
  return runGuided(guide);
}
