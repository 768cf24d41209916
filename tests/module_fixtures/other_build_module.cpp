#include "platform/window_backend.h"

// A window module of another version of the program: its way in must never
// be called, so it has none a call could reach.
extern "C" __attribute__((visibility("default")))
const WindowModule axiomatica_window_module{kWindowModuleVersion + 1, sizeof(WindowModule), 0, 0, 0, nullptr};
