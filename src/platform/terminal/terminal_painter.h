#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/color_depth.h"
#include "platform/terminal/terminal_grid.h"
#include "screen/frame.h"

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Where the 80x25 picture stands in a terminal: centred, as offsets of its
// top-left cell from the terminal's (0 and 0 when the sizes match).
struct Placement {
  bool fits = false;
  int top = 0;
  int left = 0;
};
Placement placementIn(TerminalSize size);

// Turns frames into the bytes that show them on a terminal. It remembers what
// the terminal shows, so a frame costs only the cells that changed (and
// nothing at all when none did); a new mode or a new terminal size redraws
// everything.
class TerminalPainter {
 public:
  explicit TerminalPainter(ColorDepth depth, CellPatterns patterns = CellPatterns::Braille)
      : depth_(depth), patterns_(patterns) {}

  std::string paint(const Frame& frame, TerminalSize size);

  // Keeps the frame without drawing it, for a later repaint.
  void remember(const Frame& frame);

  // Draws the last frame anew, all of it.
  std::string repaint(TerminalSize size);

  // What a terminal too small for the picture shows instead: a centred
  // request for a larger window. The next paint redraws everything.
  std::string paintTooSmall(TerminalSize size);

 private:
  struct Pen {
    int foreground = -1;
    int background = -1;
  };

  std::string paintKept(TerminalSize size);
  void moveTo(std::string& out, int row, int column);
  void putCell(std::string& out, const TerminalCell& cell, int row, int column);
  void placeCursor(std::string& out, const TextCursor& cursor);

  ColorDepth depth_;
  CellPatterns patterns_;
  bool redrawAll_ = true;
  TerminalSize size_;
  Placement placement_;

  FrameTracker tracker_;  // the last frame

  // What the terminal shows now.
  TerminalGrid shown_{};
  Pen pen_;
  bool positionKnown_ = false;
  int row_ = 0;  // the terminal's cursor, 1-based terminal coordinates
  int column_ = 0;
  bool cursorShown_ = false;
  bool insertShape_ = false;
};
