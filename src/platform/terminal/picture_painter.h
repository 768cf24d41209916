#pragma once

#include <string>

#include "platform/terminal/picture_support.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_picture.h"
#include "screen/frame.h"

// Turns frames into the bytes that show them on a terminal, as pictures where
// it can show them: a graphics-mode frame becomes one picture over the 80x25
// cells (text, figures and the line-input cursor alike, exactly as the window
// shows them), and after that only the rectangle of cells showing what the
// frame tracker says changed is sent again. The text mode, and a graphics
// mode where no picture can stand, are drawn in cells by a TerminalPainter,
// as on any terminal.
//
// A picture needs the cells' size in pixels, and stays within the largest
// picture the terminal takes. A sixel graphic that reached the terminal's last
// row would scroll the screen, so where no row is left below the picture, sixel
// graphics are drawn in sixel display mode, placed from the terminal's corner,
// in a terminal that draws them there as a VT340 does; any other gets cells.
// The text cursor stays hidden while a picture shows.
class PicturePainter {
 public:
  // `sixelLimit`: the largest sixel graphic the terminal takes, once it has
  // said; the picture is fitted inside it.
  PicturePainter(PictureProtocol protocol, ColorDepth depth, CellPatterns patterns = CellPatterns::Braille,
                 TerminalPixelSize sixelLimit = {})
      : protocol_(protocol),
        largest_(protocol == PictureProtocol::Sixel ? sixelLimit : TerminalPixelSize{}),
        cells_(depth, patterns) {}

  std::string paint(const Frame& frame, TerminalSize size, TerminalPixelSize cell);

  // The picture a frame gets over the terminal's cells: empty where it is
  // drawn in cells instead.
  PictureLayout pictureFor(const Frame& frame, TerminalSize size, TerminalPixelSize cell) const;

  // Whether the terminal draws sixel graphics in sixel display mode as a VT340
  // does: from its top left corner, never scrolling (xterm as a VT340 does;
  // mlterm, for one, does not).
  void setSixelDisplayMode(bool likeVt340) { sixelDisplayMode_ = likeVt340; }

  // Keeps the frame without drawing it, for a later repaint.
  void remember(const Frame& frame);

  // Draws the last frame anew, all of it.
  std::string repaint(TerminalSize size, TerminalPixelSize cell);

  // The request for a larger terminal, the picture taken away first.
  std::string paintTooSmall(TerminalSize size);

  // What takes a picture away before the terminal is given back; nothing
  // where erasing the screen does it.
  std::string removal() const;

 private:
  bool drawsFromCorner(TerminalSize size) const;
  PictureLayout layoutFor(const Frame& frame, TerminalSize size, TerminalPixelSize cell) const;
  std::string paintPicture(TerminalSize size, TerminalPixelSize cell, const FrameChange& change,
                           PixelRect cursorBefore);
  std::string picturePart(const IndexedImage& image, CellRect cells) const;

  PictureProtocol protocol_;
  TerminalPixelSize largest_;
  bool sixelDisplayMode_ = false;
  TerminalPainter cells_;
  FrameTracker tracker_;
  bool redrawAll_ = true;

  // The picture the terminal shows, if it shows one.
  bool pictureShown_ = false;
  PictureLayout layout_;
  TerminalSize size_;
  Placement placement_;
  bool fromCorner_ = false;
};
