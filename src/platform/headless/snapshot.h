#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/frame.h"

// A copy of what the screen showed at one wait for a key.
struct Snapshot {
  DisplayMode mode = DisplayMode::Text;
  std::array<Cell, kRows * kColumns> cells{};
  TextCursor cursor;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices; empty in the text mode

  static Snapshot of(const Frame& frame);

  // Row `row` (1-25) as its 80 CP437 codes; in a graphics mode the characters
  // last printed into the cells.
  std::string row(int row) const;
  const Cell& cell(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }
  std::uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Frame frame() const;
};

// The 25 rows as UTF-8 lines of 80 characters each.
std::string snapshotText(const Snapshot& snapshot);

// Writes DIR/NNN.txt and DIR/NNN.png: the native picture of the mode, or with
// a `screenWidth` the picture as a 4:3 screen of that width shows it.
// Returns false with a reason in `error` when a file cannot be written.
bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string& error,
                   int screenWidth = 0);
