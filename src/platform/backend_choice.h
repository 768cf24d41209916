#pragma once

#include <string_view>

// Which backend a run gets, from what was found: the window where a display
// answers and a window opened, otherwise the terminal where standard input
// and output are one and can show a full screen, otherwise none.
enum class Backend { Window, Terminal, None };

// A terminal named "dumb" (an editor's shell buffer, say) cannot place the
// cursor, so it cannot show a screen.
bool terminalShowsScreens(std::string_view term);

struct BackendFacts {
  bool windowOpened = false;  // only tried where a display answers
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool terminalShowsScreens = true;
};

Backend chooseBackend(const BackendFacts& facts);
