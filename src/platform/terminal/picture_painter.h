#pragma once

#include <optional>
#include <string>

#include "platform/terminal/picture_support.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_picture.h"
#include "screen/frame.h"

// Turns frames into the bytes that show them on a terminal, as pictures where
// it can show them: a graphics-mode frame becomes one picture over the 80x25
// cells (text, figures and the line-input cursor alike, exactly as the window
// shows them), and after that only the rectangle of cells a change touches is
// sent again. The text mode, and a graphics mode where no picture can stand,
// are drawn in cells by a TerminalPainter, as on any terminal.
//
// A picture needs the cells' size in pixels; sixel graphics also need a row
// below the picture, since a sixel graphic that reaches the last row scrolls
// the screen. The text cursor stays hidden while a picture shows.
class PicturePainter {
 public:
  // `sixelLimit`: the largest sixel graphic the terminal takes; a picture
  // above it is drawn in cells.
  PicturePainter(PictureProtocol protocol, ColorDepth depth, CellPatterns patterns = CellPatterns::Braille,
                 SixelLimit sixelLimit = {})
      : protocol_(protocol), cells_(depth, patterns), sixelLimit_(sixelLimit) {}

  std::string paint(const Frame& frame, TerminalSize size, CellSize cell);

  // Keeps the frame without drawing it, for a later repaint.
  void remember(const Frame& frame);

  // Draws the last frame anew, all of it.
  std::string repaint(TerminalSize size, CellSize cell);

  // The request for a larger terminal, the picture taken away first.
  std::string paintTooSmall(TerminalSize size);

  // What takes a picture away before the terminal is given back; nothing
  // where erasing the screen does it.
  std::string removal() const;

 private:
  bool showsPicture(DisplayMode mode, TerminalSize size, CellSize cell) const;
  std::string paintPicture(TerminalSize size, CellSize cell, bool changed);
  std::string picturePart(const IndexedImage& image, CellRect cells) const;

  PictureProtocol protocol_;
  TerminalPainter cells_;
  SixelLimit sixelLimit_;
  std::optional<KeptFrame> kept_;
  bool redrawAll_ = true;

  // The picture the terminal shows, if it shows one.
  bool pictureShown_ = false;
  IndexedImage shown_;
  PictureLayout layout_;
  TerminalSize size_;
  Placement placement_;
};
