/*
 * Turns the values of a plotted curve into English sentences: where it starts and ends, where it
 * leaves the plotting area, its highs and lows, and where it crosses 0. curveWords puts the
 * sentences together from helpers that each scan the values once and turn positions into angles
 * through angleAt. They share one rule, shown, so that points outside the plot count neither as
 * turning points nor as crossings.
 */
#include "sections/trig/curve_words.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "sections/figure_words.h"

namespace trig {

namespace {

// The values lie one degree apart, starting at kFirstAngle, so a position in the list is also the
// number of degrees from there.
int angleAt(std::size_t point) { return kFirstAngle + static_cast<int>(point); }

// The plotting area shows the values from -1 to 1; the others are clipped.
bool shown(float value) { return value >= -1 && value <= 1; }

// A value as one reads it off the plot, to two decimals.
std::string valueWords(float value) {
  // Rounding comes before the test for 0, so that -0.004 gives a plain "0" with no sign.
  const float rounded = std::round(value * 100) / 100;
  if (rounded == 0) return "0";
  return (rounded > 0 ? "+" : "") + numberWords(rounded);
}

std::string degreesWords(const std::vector<int>& angles) {
  std::vector<std::string> items;
  for (int angle : angles) items.push_back(std::to_string(angle));
  return listWords(items) + " degrees";
}

std::string endWords(float value) {
  if (value > 1) return "above the plotting area";
  if (value < -1) return "below the plotting area";
  return "at " + valueWords(value);
}

// The stretches of A where the curve is inside the plotting area.
std::string shownStretches(const CurveValues& values) {
  std::vector<std::string> stretches;
  std::size_t point = 0;
  while (point < values.size()) {
    if (!shown(values[point])) {
      ++point;
      continue;
    }
    // Both ends belong to the stretch. Values of 0.5, 0.9, 1.4 and 0.8 from angle 10 on give "10
    // to 11" and "13 to 13".
    const std::size_t first = point;
    while (point < values.size() && shown(values[point])) ++point;
    stretches.push_back(std::to_string(angleAt(first)) + " to " + std::to_string(angleAt(point - 1)));
  }
  return listWords(stretches);
}

// The turning points of the curve inside the plotting area, highs (`sign` 1)
// or lows (-1), those of one value together: "+1 at -270 and 90 degrees".
std::string turningWords(const CurveValues& values, int sign) {
  std::vector<std::pair<std::string, std::vector<int>>> groups;
  for (std::size_t point = 1; point + 1 < values.size(); ++point) {
    // Multiplying by -1 turns lows into highs, so one test serves for both.
    const float before = values[point - 1] * static_cast<float>(sign);
    const float here = values[point] * static_cast<float>(sign);
    const float after = values[point + 1] * static_cast<float>(sign);
    // The first and last values have no neighbour on one side and are not tested. The uneven
    // comparison takes a flat top once, at its first point: 0.5, 1, 1, 0.5 counts only the first
    // 1.
    if (!shown(before) || !shown(here) || !shown(after) || !(here > before && here >= after)) continue;
    const std::string value = valueWords(values[point]);
    // Groups are matched by their rounded words, so highs that differ only beyond two decimals are
    // named together.
    auto group = groups.begin();
    while (group != groups.end() && group->first != value) ++group;
    if (group == groups.end()) group = groups.insert(group, {value, {}});
    group->second.push_back(angleAt(point));
  }
  std::vector<std::string> items;
  for (const auto& [value, angles] : groups) items.push_back(value + " at " + degreesWords(angles));
  return listWords(items);
}

std::vector<int> zeroCrossings(const CurveValues& values) {
  std::vector<int> angles;
  for (std::size_t point = 1; point < values.size(); ++point) {
    const float before = values[point - 1];
    const float here = values[point];
    // This also passes over a jump from above the plot to below it, which changes sign without
    // going through 0.
    if (!shown(before) || !shown(here)) continue;
    if ((before < 0 && here > 0) || (before > 0 && here < 0)) {
      // Of the two angles around a change of sign, the one with the value nearer to 0 is named:
      // -0.01 followed by 0.007 gives the second.
      angles.push_back(angleAt(std::abs(before) < std::abs(here) ? point - 1 : point));
    } else if (here == 0 && point + 1 < values.size() && before * values[point + 1] < 0) {
      // An exact 0 counts only if the signs on its two sides differ, so a curve that merely
      // touches 0 does not cross it.
      angles.push_back(angleAt(point));
    }
  }
  return angles;
}

std::string crossingWords(const std::vector<int>& angles) {
  // Two angles have only one gap, so "every" needs at least three: -180, 0 and 180 are 180 apart
  // each time.
  bool even = angles.size() >= 3;
  for (std::size_t i = 2; even && i < angles.size(); ++i) even = angles[i] - angles[i - 1] == angles[1] - angles[0];
  if (even) return "every " + std::to_string(angles[1] - angles[0]) + " degrees, at " + degreesWords(angles);
  return "at " + degreesWords(angles);
}

}  // namespace

std::string curveWords(std::string_view name, const CurveValues& values) {
  std::string subject(name);
  // The cast is needed because toupper is undefined for negative char values.
  subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
  std::string words = subject + " starts " + endWords(values.front()) + " at " + std::to_string(kFirstAngle) +
                      " degrees and ends " + endWords(values.back()) + " at " + std::to_string(kLastAngle) +
                      " degrees.";
  if (!std::all_of(values.begin(), values.end(), shown))
    words += " It is drawn only where it lies between -1 and +1, from " + shownStretches(values) +
             " degrees; elsewhere it runs off the top or the bottom of the plotting area.";
  const std::string highs = turningWords(values, 1);
  const std::string lows = turningWords(values, -1);
  if (!highs.empty()) words += " It rises to " + highs + ".";
  if (!lows.empty()) words += " It falls to " + lows + ".";
  const std::vector<int> crossings = zeroCrossings(values);
  if (!crossings.empty()) words += " It crosses 0 " + crossingWords(crossings) + ".";
  return words;
}

}  // namespace trig
