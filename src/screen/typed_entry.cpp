/*
 * Reads a typed line as one text or one number; a refusal makes the Screen's input loop ask again.
 */
#include "screen/typed_entry.h"

#include <cmath>

#include "screen/value_of.h"

namespace {

std::size_t skip(std::string_view line, std::string_view what) {
  const std::size_t start = line.find_first_not_of(what);
  return start == std::string_view::npos ? line.size() : start;
}

}  // namespace

std::optional<std::string> textEntry(std::string_view line) {
  line.remove_prefix(skip(line, " \t\n"));
  if (!line.empty() && line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    // An unclosed quote takes the rest of the line, commas and trailing blanks included.
    if (close == std::string_view::npos) return std::string(line.substr(1));
    const std::string_view rest = line.substr(close + 1);
    if (skip(rest, " ") != rest.size()) return std::nullopt;
    return std::string(line.substr(1, close - 1));
  }
  const std::size_t comma = line.find(',');
  if (comma != std::string_view::npos) return std::nullopt;
  // For an empty line the search gives npos, and npos + 1 wraps to 0, so the text is empty.
  return std::string(line.substr(0, line.find_last_not_of(' ') + 1));
}

NumberEntry numberEntry(std::string_view line) {
  line.remove_prefix(skip(line, " \t"));
  if (line.empty()) return {};
  const NumberReading reading = readNumber(line);
  const std::string_view rest = line.substr(reading.end);
  if (!reading.hasDigits || skip(rest, " ") != rest.size()) return {NumberEntry::Verdict::Bad};
  // Tested on the double, before the cast below, since narrowing a value beyond a float's range is
  // undefined.
  if (std::fabs(reading.value) >= kSingleOverflow) return {NumberEntry::Verdict::Overflow};
  return {NumberEntry::Verdict::Good, static_cast<float>(reading.value), reading.value};
}
