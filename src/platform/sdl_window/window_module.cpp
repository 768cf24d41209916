#include "platform/sdl_window/sdl_window.h"
#include "platform/window_backend.h"

extern "C" __attribute__((visibility("default"))) Platform* axiomatica_open_window() {
  return openSdlWindow().release();
}
