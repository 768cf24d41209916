/*
 * A stateless name check and sequence builder for the window title.
 */
#include "platform/terminal/terminal_title.h"

bool keepsTitle(std::string_view term) {
  // The prefix test also covers names like linux-16color.
  return !term.empty() && term != "dumb" && term != "linux" && term.substr(0, 6) != "linux-";
}

std::string titleSequence(std::string_view title) {
  std::string sequence = "\x1b]2;";
  for (char c : title)
    if (c >= ' ' && c <= '~') sequence += c;
  return sequence + "\x1b\\";
}
