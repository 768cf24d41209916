#include "platform/window_backend.h"

// A window module of this version built with other types (another compiler's
// layout, say): its way in must never be called, so it has none a call could
// reach.
extern "C" __attribute__((visibility("default")))
const WindowModule axiomatica_window_module{kWindowModuleVersion,
                                            sizeof(WindowModule),
                                            kThisBuildsWindowModule.frameSize + 8,
                                            kThisBuildsWindowModule.keyBufferSize,
                                            kThisBuildsWindowModule.platformSize,
                                            nullptr};
