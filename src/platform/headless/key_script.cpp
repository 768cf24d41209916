/*
 * Translates a written key script into the key strings a PC program receives. The parser walks the
 * script once from left to right, trying quoted text first, then single characters, then the table
 * of names, which is built at the first lookup and kept. An unknown token throws, so the caller
 * gets the whole list or none of it.
 */
#include "platform/headless/key_script.h"

#include <map>

#include "screen/keys.h"

namespace {

const std::map<std::string, std::string, std::less<>>& namedKeys() {
  static const auto names = [] {
    // std::less<> lets find take a string_view without first making a string of it.
    std::map<std::string, std::string, std::less<>> m{
        {"Enter", keys::ordinary(keys::kEnter)},
        {"Esc", keys::ordinary(keys::kEsc)},
        {"Backspace", keys::ordinary(keys::kBackspace)},
        {"Tab", keys::ordinary(keys::kTab)},
        {"Space", " "},
        {"Del", keys::extended(keys::kDel)},
        {"Ins", keys::extended(keys::kIns)},
        {"Home", keys::extended(keys::kHome)},
        {"End", keys::extended(keys::kEnd)},
        {"Left", keys::extended(keys::kLeft)},
        {"Right", keys::extended(keys::kRight)},
        {"Up", keys::extended(keys::kUp)},
        {"Down", keys::extended(keys::kDown)},
        {"PgUp", keys::extended(keys::kPgUp)},
        {"PgDn", keys::extended(keys::kPgDn)},
        {"Ctrl+Left", keys::extended(keys::kCtrlLeft)},
        {"Ctrl+Right", keys::extended(keys::kCtrlRight)},
        {"Ctrl+End", keys::extended(keys::kCtrlEnd)},
    };
    // Counts on the codes of F1 to F10 being consecutive.
    for (int n = 1; n <= 10; ++n)
      m["F" + std::to_string(n)] = keys::extended(static_cast<std::uint8_t>(keys::kF1 + n - 1));
    for (char letter = 'A'; letter <= 'Z'; ++letter) m[std::string("Ctrl+") + letter] = keys::ctrl(letter);
    return m;
  }();
  return names;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::vector<std::string> parseKeyScript(std::string_view script) {
  std::vector<std::string> keys;
  std::size_t i = 0;
  while (i < script.size()) {
    if (isSpace(script[i])) {
      ++i;
      continue;
    }
    // A quote with no partner is not the start of a text: alone it is the quote key, while "ab
    // without an end is looked up as a name and refused.
    if (script[i] == '"' && script.find('"', i + 1) != std::string_view::npos) {
      const std::size_t close = script.find('"', i + 1);
      for (char c : script.substr(i + 1, close - i - 1)) keys.emplace_back(1, c);
      // No space is needed after the closing quote, so "ab"Enter gives a, b and Enter.
      i = close + 1;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !isSpace(script[end])) ++end;
    const std::string_view token = script.substr(i, end - i);
    if (token.size() == 1) {
      keys.emplace_back(token);
    } else if (auto named = namedKeys().find(token); named != namedKeys().end()) {
      keys.push_back(named->second);
    } else {
      throw std::invalid_argument("unknown key: " + std::string(token));
    }
    i = end;
  }
  return keys;
}
