/*
 * Turns single-precision numbers and lists of items into words for the figure descriptions.
 */
#include "sections/figure_words.h"

#include "screen/number_format.h"

std::string numberWords(float value) {
  std::string printed = formatSingle(value);
  printed.pop_back();
  // A negative number starts with its minus sign, which stays.
  if (printed.front() == ' ') printed.erase(0, 1);
  return printed;
}

std::string listWords(const std::vector<std::string>& items) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) words += i + 1 == items.size() ? " and " : ", ";
    words += items[i];
  }
  return words;
}
