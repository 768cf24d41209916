#include <chrono>
#include <cmath>
#include <string>

#include "screen/screen.h"
#include "shell/program.h"

namespace {

// The original counted to 1000 in an empty loop; here each pause is a real
// one, long enough to be seen and short enough not to bore.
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

}  // namespace

void showOpening(Screen& screen) {
  float i = 0;  // the one single-precision counter shared by every loop
  screen.clearActive();
  for (i = 1; i <= 39; ++i) {
    put(screen, 23, 41 - i, kFullBlock, false);
    put(screen, 23, 40 + i, kFullBlock, false);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 23; ++i) {
    put(screen, 24 - i, 1, kFullBlock, false);
    put(screen, 24 - i, 80, kFullBlock, false);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 40; ++i) {
    put(screen, 1, i, kFullBlock, false);
    put(screen, 1, 80 - i, kFullBlock, false);
    screen.pause(kDrawingBeat);
  }
  busyPause(screen);
  for (i = 1; i <= 3; ++i) {
    put(screen, 3 + i, 20, kSmallSquare, false);
    put(screen, 3 + i, 61, kSmallSquare, false);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 17; i += 2) {
    put(screen, 5, 21 + i, kSmallSquare, true);
    put(screen, 5, 60 - i, kSmallSquare, true);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 10; ++i) {
    put(screen, 5 + i, 39 - 2 * i, kSmallSquare, true);
    put(screen, 5 + i, 2 * i + 42, kSmallSquare, true);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 17; i += 2) {
    put(screen, 15, 20 + i, kSmallSquare, true);
    put(screen, 15, 61 - i, kSmallSquare, true);
    screen.pause(kDrawingBeat);
  }
  for (i = 1; i <= 3; ++i) {
    put(screen, 13 + i, 39, kSmallSquare, true);
    put(screen, 13 + i, 42, kSmallSquare, true);
    screen.pause(kDrawingBeat);
  }
  busyPause(screen);
  put(screen, 11, 34, "Orbitelle", true);
  busyPause(screen);
  put(screen, 20, 33, "* Press any key *", true);
  screen.waitForKey();
  screen.clearActive();
}
