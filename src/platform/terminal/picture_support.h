#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_picture.h"

// How a terminal can be given pictures: not at all (cells only), as sixel
// graphics, or through the kitty graphics protocol.
enum class PictureProtocol { None, Sixel, Kitty };

// "none", "sixel" or "kitty", as the trace names them.
std::string_view nameOf(PictureProtocol protocol);

// The start's conversation about what a terminal can show, in two rounds of
// questions. Every terminal answers the device attributes, and in order, so
// each round ends with that question: once its answer is in, every answer of
// the round there will be is in.
// 1. The secondary device attributes (which name tmux and GNU screen), the
//    sizes of a cell and of the text area in pixels, and the device attributes
//    (which list sixel graphics as 4).
// 2. Unless a terminal multiplexer answered, the kitty graphics query. tmux
//    and GNU screen would take it for a title and show it in their status
//    lines; they answer for themselves, and no kitty image gets through them.
class PictureAnswers {
 public:
  // The questions to write now: the next round's once the last one is
  // answered, otherwise nothing.
  std::string nextQuestions();

  void take(const TerminalReply& reply);

  // Every round is asked and answered.
  bool settled() const { return round_ == Round::Settled; }

  // The kitty protocol where the terminal said OK to its query, sixel where
  // its device attributes list sixel graphics, otherwise none: a terminal
  // that answers nothing in time gets no pictures.
  PictureProtocol protocol() const;

  // The size of a cell as the terminal reported it, else its text area
  // shared out among the rows and columns it had when it answered (`size`);
  // unknown when it said neither.
  CellSize reportedCellSize(TerminalSize size) const;

 private:
  enum class Round { FirstToAsk, First, SecondToAsk, Second, Settled };
  Round round_ = Round::FirstToAsk;
  bool kitty_ = false;
  bool sixel_ = false;
  bool multiplexer_ = false;
  CellSize reportedCell_;
  int textAreaWidth_px_ = 0;
  int textAreaHeight_px_ = 0;
};

// The size of a cell from the window's size in pixels, as the system tells it
// with the terminal's size (zero where it does not know); a border around the
// cells does not count.
CellSize cellSizeFromWindow(int windowWidth_px, int windowHeight_px, TerminalSize size);
