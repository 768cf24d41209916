#include "screen/number_format.h"

#include <cstdio>

// Placeholder until the exact rounding lands.
std::string formatSingle(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g ", static_cast<double>(value));
  return text;
}

std::string formatDouble(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.16g ", value);
  return text;
}
