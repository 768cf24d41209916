#include "platform/open_platform.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/backend_choice.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/window_backend.h"

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<Platform> openPlatform(std::string& error) {
  std::unique_ptr<Platform> window;
  if (displayIndicated(environment("DISPLAY"), environment("WAYLAND_DISPLAY"))) window = openWindowBackend();
  const BackendFacts facts{window != nullptr, isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                           terminalShowsScreens(environment("TERM"))};
  switch (chooseBackend(facts)) {
    case Backend::Window: return window;
    case Backend::Terminal: return openTerminal(error);
    case Backend::None: break;
  }
  error = facts.terminalShowsScreens
              ? "needs a terminal or a graphical display"
              : "needs a graphical display or a terminal that can place the cursor (TERM is dumb)";
  return nullptr;
}
