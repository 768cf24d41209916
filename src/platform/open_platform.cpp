/*
 * Gathers facts about the display and the terminal, lets chooseBackend decide, and returns the
 * matching backend. The window is opened before the choice is made, because whether it opened is
 * one of the facts.
 */
#include "platform/open_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend_choice.h"
#include "platform/display_probe.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/window_backend.h"

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as an empty one, since a string_view must not be made from a null
  // pointer.
  return value ? value : "";
}

}  // namespace

std::unique_ptr<Platform> openPlatform(std::string& error) {
  std::unique_ptr<Platform> window;
  std::string windowWhyNot;
  // When no display answers, the window is not tried and windowWhyNot stays empty, so nothing is
  // said about it below.
  if (displayAnswers(environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("XDG_RUNTIME_DIR")))
    window = openWindowBackend(windowWhyNot);
  const BackendFacts facts{window != nullptr, isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                           terminalShowsScreens(environment("TERM"))};
  const Backend backend = chooseBackend(facts);
  // Returning the local variable moves the window out to the caller, who then owns it.
  if (backend == Backend::Window) return window;
  // A display answered but gave no window: one line says why, before the
  // terminal's screen, or as the reason there is nothing to run in.
  if (backend == Backend::Terminal) {
    if (!windowWhyNot.empty()) std::fprintf(stderr, "axiomatica: %s; using the terminal\n", windowWhyNot.c_str());
    return openTerminal(error);
  }
  if (!windowWhyNot.empty()) {
    error = windowWhyNot + "; no terminal to use instead";
  } else {
    error = facts.terminalShowsScreens
                ? "needs a terminal or a graphical display"
                : "needs a graphical display or a terminal that can place the cursor (TERM is dumb)";
  }
  return nullptr;
}
