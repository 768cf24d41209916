/*
 * Exports a descriptor under an unmangled C name, carrying this build's version and sizes beside
 * the function that opens the window.
 */
#include <cstdio>

#include "platform/sdl_window/sdl_window.h"
#include "platform/window_backend.h"

namespace {

Platform* openWindow(char* whyNot, std::size_t size) {
  std::string reason;
  std::unique_ptr<Platform> window = openSdlWindow(reason);
  if (!window) std::snprintf(whyNot, size, "%s", reason.c_str());
  // The caller takes ownership; null means failure, with the reason cut to `size`.
  return window.release();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const WindowModule axiomatica_window_module{
    kThisBuildsWindowModule.version,       kThisBuildsWindowModule.descriptorSize, kThisBuildsWindowModule.frameSize,
    kThisBuildsWindowModule.keyBufferSize, kThisBuildsWindowModule.platformSize,   openWindow};
