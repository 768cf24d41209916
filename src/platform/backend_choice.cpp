#include "platform/backend_choice.h"

bool displayIndicated(std::string_view display, std::string_view waylandDisplay) {
  return !display.empty() || !waylandDisplay.empty();
}

bool terminalShowsScreens(std::string_view term) { return term != "dumb"; }

Backend chooseBackend(const BackendFacts& facts) {
  if (facts.windowOpened) return Backend::Window;
  if (facts.inputIsTerminal && facts.outputIsTerminal && facts.terminalShowsScreens) return Backend::Terminal;
  return Backend::None;
}
