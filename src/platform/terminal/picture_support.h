#pragma once

#include <string>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_picture.h"

// How a terminal can be given pictures: not at all (cells only), as sixel
// graphics, or through the kitty graphics protocol.
enum class PictureProtocol { None, Sixel, Kitty };

// What the program asks a terminal at start, all at once: whether it speaks
// the kitty graphics protocol, the size of its cells and of its text area in
// pixels, and its device attributes. Every terminal answers the last, and in
// order, so once that answer is in, every answer there will be is in.
std::string pictureQuestions();

// What the terminal's answers to those questions say. Replies of any other
// kind are not its business and change nothing.
class PictureAnswers {
 public:
  void take(const TerminalReply& reply);

  // The answer to the device attributes has come.
  bool complete() const { return deviceAttributes_; }

  // The kitty protocol where the terminal said OK to its query, sixel where
  // its device attributes list sixel graphics (4), otherwise none: tmux and
  // GNU screen answer for themselves without 4, and a terminal that answers
  // nothing in time gets no pictures.
  PictureProtocol protocol() const;

  // The size of a cell as the terminal reported it, else its text area
  // shared out among the rows and columns it had when it answered (`size`);
  // unknown when it said neither.
  CellSize reportedCellSize(TerminalSize size) const;

 private:
  bool kitty_ = false;
  bool sixel_ = false;
  bool deviceAttributes_ = false;
  CellSize reportedCell_;
  int textAreaWidth_px_ = 0;
  int textAreaHeight_px_ = 0;
};

// The size of a cell from the window's size in pixels, as the system tells it
// with the terminal's size (zero where it does not know); a border around the
// cells does not count.
CellSize cellSizeFromWindow(int windowWidth_px, int windowHeight_px, TerminalSize size);
