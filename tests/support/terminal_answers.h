#pragma once

#include <string_view>

// What terminals answer, all in one piece, to the questions the program asks
// at the start: the device attributes, and where a terminal knows them the
// size of a cell and the kitty graphics query (xterm 379 in its VT340
// emulation, kitty 0.26 and tmux, as they answered them).
namespace terminal_answers {

inline constexpr std::string_view kTmux = "\x1b[?1;2c";
inline constexpr std::string_view kXtermAsVt340 = "\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;16;22;28c";
inline constexpr std::string_view kKitty = "\x1b[6;20;10t\x1b_Gi=31;OK\x1b\\\x1b[?62;c";

// A terminal the program may find itself in, and the pictures it then finds
// the terminal to show (as its trace says them).
struct TerminalAtStart {
  const char* name;
  std::string_view answers;
  std::string_view pictures;  // none, sixel or kitty
};
inline constexpr TerminalAtStart kTerminals[] = {
    {"tmux", kTmux, "none"},
    {"a terminal that answers nothing", "", "none"},
    {"xterm as a VT340", kXtermAsVt340, "sixel"},
    {"kitty", kKitty, "kitty"},
};

}  // namespace terminal_answers
