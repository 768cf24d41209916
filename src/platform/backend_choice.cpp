/*
 * Decides purely from facts the caller gathered, probing nothing itself.
 */
#include "platform/backend_choice.h"

bool terminalShowsScreens(std::string_view term) { return term != "dumb"; }

Backend chooseBackend(const BackendFacts& facts) {
  if (facts.windowOpened) return Backend::Window;
  // Redirecting just one stream, such as output to a file, already gives None.
  if (facts.inputIsTerminal && facts.outputIsTerminal && facts.terminalShowsScreens) return Backend::Terminal;
  return Backend::None;
}
