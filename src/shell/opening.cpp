#include <chrono>
#include <cmath>
#include <string>

#include "screen/screen.h"
#include "shell/program.h"

namespace {

// Each pause of the opening waits on the clock, long enough to be seen and
// short enough not to bore, and the same on any machine.
constexpr std::chrono::milliseconds kBusyPause{350};
// The frame and the figure are drawn piece by piece so that a person sees them
// grow; this is the short beat after each pair of blocks or squares.
constexpr std::chrono::milliseconds kDrawingBeat{8};

const std::string kFullBlock = "\xDB";
const std::string kSmallSquare = "\xFE";

void busyPause(Screen& screen) { screen.pause(kBusyPause); }

// Rows and columns computed from the loop counter are rounded before use.
void put(Screen& screen, float row, float column, const std::string& text, bool lineEnd) {
  screen.moveCursor(static_cast<int>(std::lround(row)), static_cast<int>(std::lround(column)));
  if (lineEnd) {
    screen.printLine(text);
  } else {
    screen.printText(text);
  }
}

struct Place {
  float row;
  float column;
};

// One step of the drawing: the same character at two places, then the beat.
void drawPair(Screen& screen, const std::string& text, bool lineEnd, Place first, Place second) {
  put(screen, first.row, first.column, text, lineEnd);
  put(screen, second.row, second.column, text, lineEnd);
  screen.pause(kDrawingBeat);
}

}  // namespace

void showOpening(Screen& screen) {
  float i = 0;  // the one single-precision counter shared by every loop
  screen.clearActive();
  for (i = 1; i <= 39; ++i) drawPair(screen, kFullBlock, false, {23, 41 - i}, {23, 40 + i});
  for (i = 1; i <= 23; ++i) drawPair(screen, kFullBlock, false, {24 - i, 1}, {24 - i, 80});
  for (i = 1; i <= 40; ++i) drawPair(screen, kFullBlock, false, {1, i}, {1, 80 - i});
  busyPause(screen);
  for (i = 1; i <= 3; ++i) drawPair(screen, kSmallSquare, false, {3 + i, 20}, {3 + i, 61});
  for (i = 1; i <= 17; i += 2) drawPair(screen, kSmallSquare, true, {5, 21 + i}, {5, 60 - i});
  for (i = 1; i <= 10; ++i) drawPair(screen, kSmallSquare, true, {5 + i, 39 - 2 * i}, {5 + i, 2 * i + 42});
  for (i = 1; i <= 17; i += 2) drawPair(screen, kSmallSquare, true, {15, 20 + i}, {15, 61 - i});
  for (i = 1; i <= 3; ++i) drawPair(screen, kSmallSquare, true, {13 + i, 39}, {13 + i, 42});
  busyPause(screen);
  put(screen, 11, 34, "Orbitelle", true);
  busyPause(screen);
  put(screen, 20, 33, "* Press any key *", true);
  screen.waitForKey();
  screen.clearActive();
}
