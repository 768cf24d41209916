// Any typed line read as the item of inputLine and of inputNumber. A good
// number is valueOf of the line, kept as it is and rounded to single
// precision; overflow is reported exactly when that rounding gives infinity;
// a refused number is one with something other than blanks after it. A text
// item never keeps what the reading rules strip, and a line without a quote or
// a comma is taken whole.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "screen/typed_entry.h"
#include "screen/value_of.h"

namespace {

void require(bool fact) {
  if (!fact) std::abort();
}

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void checkNumber(std::string_view line) {
  const NumberEntry entry = numberEntry(line);
  const double value = valueOf(line);
  require(!std::isnan(value));
  // valueOf skips line feeds too; inputNumber stops at them.
  const std::size_t start = line.find_first_not_of(" \t");
  const std::string_view item = start == std::string_view::npos ? std::string_view{} : line.substr(start);
  const NumberReading reading = readNumber(item);
  const bool wellFormed = item.empty() || (reading.hasDigits && onlyBlanks(item.substr(reading.end)));
  const bool beyondSingle = std::isinf(static_cast<float>(value));
  switch (entry.verdict) {
    case NumberEntry::Verdict::Good:
      require(wellFormed && !beyondSingle);
      require(entry.value == static_cast<float>(value) && std::isfinite(entry.value));
      require(entry.typed == value);
      break;
    case NumberEntry::Verdict::Overflow: require(wellFormed && beyondSingle); break;
    case NumberEntry::Verdict::Bad: require(!wellFormed); break;
  }
}

void checkText(std::string_view line) {
  const std::optional<std::string> item = textEntry(line);
  const std::size_t start = line.find_first_not_of(" \t\n");
  const bool quoted = start != std::string_view::npos && line[start] == '"';
  if (!quoted) {
    require(item.has_value() == (line.find(',') == std::string_view::npos));
    if (item) {
      require(item->empty() || (item->front() != ' ' && item->front() != '\t' && item->front() != '\n'));
      require(item->empty() || item->back() != ' ');
    }
  } else if (item) {
    require(item->find('"') == std::string::npos);
    require(line.substr(start + 1, item->size()) == *item);
  }
  if (line.find_first_of("\",\t\n ") == std::string_view::npos) require(item == std::string(line));
  // A line in quotes gives back what stands between them.
  if (line.find('"') == std::string_view::npos)
    require(textEntry("\"" + std::string(line) + "\" ") == std::string(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  checkNumber(line);
  checkText(line);
  return 0;
}
