/*
 * Writes a journey as link text and reads such text back. Writing gathers equal neighbouring keys
 * into runs and gives each key its token; reading walks the text token by token, remembers the
 * last key so that a count can repeat it, and gives up at the first malformed token. Steps read
 * back all carry the wait Passing, so a round trip keeps the keys but not the waits.
 */
#include "shell/journey_link.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "screen/keys.h"

namespace {

constexpr std::string_view kPrefix = "j:";
constexpr char kSpaceToken = '_';
constexpr char kEnterToken = '~';
constexpr char kCodeToken = '!';
constexpr char kExtendedToken = '*';
// Runs shorter than this are written out: "(3)" saves nothing.
constexpr std::size_t kShortestRun = 4;

// The bound of 0x80 keeps out codes that some locales count as letters, so those are written in
// hexadecimal everywhere.
bool standsForItself(std::uint8_t code) { return std::isalnum(code) != 0 && code < 0x80; }

// `key` must be a string as keyOf gives it, one character or NUL and a scan code. The buffer of
// four holds two digits and the closing NUL.
void appendToken(std::string& text, const std::string& key) {
  char hex[4];
  if (key.size() == 2) {
    std::snprintf(hex, sizeof hex, "%02x", static_cast<std::uint8_t>(key[1]));
    text += kExtendedToken;
    text += hex;
    return;
  }
  const auto code = static_cast<std::uint8_t>(key[0]);
  if (code == ' ') {
    text += kSpaceToken;
  } else if (code == keys::kEnter) {
    text += kEnterToken;
  } else if (standsForItself(code)) {
    text += static_cast<char>(code);
  } else {
    std::snprintf(hex, sizeof hex, "%02x", code);
    text += kCodeToken;
    text += hex;
  }
}

// Takes lower-case digits only, as "%02x" writes them: "1b" gives 1 * 16 + 11 = 27. Text that ends
// too early gives none.
std::optional<std::uint8_t> hexByte(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = text[i];
    value *= 16;
    if (c >= '0' && c <= '9') {
      value += c - '0';
    } else if (c >= 'a' && c <= 'f') {
      value += c - 'a' + 10;
    } else {
      return std::nullopt;
    }
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string linkOf(const Journey& journey) {
  std::string text(kPrefix);
  for (std::size_t at = 0; at < journey.size();) {
    const std::string key = journey.key(at);
    std::size_t run = 1;
    while (at + run < journey.size() && journey.key(at + run) == key) ++run;
    appendToken(text, key);
    // Four times 'a' becomes "a(4)", while three stay "aaa". The first token is already written,
    // so the other branch adds only the rest.
    if (run >= kShortestRun) {
      text += '(' + std::to_string(run) + ')';
    } else {
      for (std::size_t i = 1; i < run; ++i) appendToken(text, key);
    }
    at += run;
  }
  return text;
}

std::optional<Journey> journeyOfLink(std::string_view link) {
  if (link.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  Journey journey;
  std::optional<std::string> last;
  for (std::size_t at = kPrefix.size(); at < link.size();) {
    const char token = link[at];
    std::string key;
    if (token == '(') {
      const std::size_t close = link.find(')', at);
      // A count needs a key before it and one to five digits. The limit lets "(10000)" through,
      // where close - at is 6, and keeps `run` from overflowing.
      if (!last || close == std::string_view::npos || close == at + 1 || close - at > 6) return std::nullopt;
      std::size_t run = 0;
      for (std::size_t i = at + 1; i < close; ++i) {
        if (link[i] < '0' || link[i] > '9') return std::nullopt;
        run = run * 10 + static_cast<std::size_t>(link[i] - '0');
      }
      // The key's first copy is already in the journey, so "a(4)" adds three more, and only those
      // are checked against the limit.
      if (run < 2 || journey.size() + run - 1 > kLongestLinkJourney) return std::nullopt;
      for (std::size_t i = 1; i < run; ++i) journey.push(*Journey::stepOf(*last, Journey::Wait::Passing));
      last.reset();  // a run is not repeated again
      at = close + 1;
      continue;
    }
    if (token == kSpaceToken) {
      key = " ";
      ++at;
    } else if (token == kEnterToken) {
      key = keys::ordinary(keys::kEnter);
      ++at;
    } else if (standsForItself(static_cast<std::uint8_t>(token))) {
      key = std::string(1, token);
      ++at;
    } else if (token == kCodeToken || token == kExtendedToken) {
      const std::optional<std::uint8_t> code = hexByte(link, at + 1);
      // NUL begins an extended key; it is no key of its own.
      if (!code || (token == kCodeToken && *code == 0)) return std::nullopt;
      key = token == kCodeToken ? keys::ordinary(*code) : keys::extended(*code);
      at += 3;
    } else {
      return std::nullopt;
    }
    if (journey.size() == kLongestLinkJourney) return std::nullopt;
    // Each branch above leaves a one-character or an extended key, so stepOf has a step to give,
    // here and when a run repeats `last`.
    journey.push(*Journey::stepOf(key, Journey::Wait::Passing));
    last = key;
  }
  return journey;
}
