#include "screen/program_exit.h"
#include "screen/screen.h"

// Placeholder until the line editor lands: reads keys up to Enter.
std::string Screen::readLine() {
  std::string line;
  for (;;) {
    std::string key = waitForKey();
    if (key == "\r") break;
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
      line += key;
      writeChar(static_cast<std::uint8_t>(key[0]));
    }
  }
  endLine();
  return line;
}

void Screen::breakProgram() { closeProgram(kExitBreak); }

std::string Screen::inputLine(std::string_view prompt) {
  for (char c : prompt) writeChar(static_cast<std::uint8_t>(c));
  return readLine();
}

float Screen::inputNumber(std::string_view prompt) { return static_cast<float>(valueOf(inputLine(prompt))); }
