#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "screen/platform.h"

// The window backend lives in a module of its own, loaded only where a
// display answers: the terminal backend, and a start in a terminal, load
// none of SDL2 and its libraries. The module is found beside the program (a
// build) or in the package's library folder (an installation), tried in that
// order until one opens a window.
//
// Returns null, with the reason in `whyNot`, when no module could be loaded
// or no window opened.
std::unique_ptr<Platform> openWindowBackend(std::string& whyNot);

// What the module exports, under kWindowModuleSymbol: the version of what it
// exchanges with the program and the sizes of the types it exchanges, which
// the program compares with its own before it calls into the module, then
// the way in. The first two fields keep their place in every version.
struct WindowModule {
  std::uint32_t version;
  std::uint32_t descriptorSize;
  std::uint32_t frameSize;
  std::uint32_t keyBufferSize;
  std::uint32_t platformSize;
  // A new window backend, owned by the caller; or null, with the reason
  // written into `whyNot` (at most `size` bytes, ended by a zero).
  Platform* (*open)(char* whyNot, std::size_t size);
};

// Raised whenever the module's side of the exchange changes.
inline constexpr std::uint32_t kWindowModuleVersion = 2;
inline constexpr WindowModule kThisBuildsWindowModule{kWindowModuleVersion, sizeof(WindowModule), sizeof(Frame),
                                                      sizeof(KeyBuffer),    sizeof(Platform),     nullptr};
inline constexpr const char* kWindowModuleSymbol = "axiomatica_window_module";
