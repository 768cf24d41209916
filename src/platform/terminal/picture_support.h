#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_picture.h"

// How a terminal can be given pictures: not at all (cells only), as sixel
// graphics, or through the kitty graphics protocol.
enum class PictureProtocol { None, Sixel, Kitty };

// "none", "sixel" or "kitty", as the frame trace names them.
std::string_view protocolName(PictureProtocol protocol);

// Whether the kitty graphics query may be sent: tmux and GNU screen would take
// it for a title and show it in their status lines, and no kitty image gets
// through them. They name themselves in TERM (screen*, tmux*) and in TMUX or
// STY for the programs they run.
bool asksForKitty(std::string_view term, std::string_view tmux, std::string_view sty);

// What a terminal can show, from its answers to one round of questions: the
// secondary device attributes (which name a VT340), the sizes of a cell and of
// the text area in pixels, the largest sixel graphic, the kitty
// graphics query where it may be sent, and last the device attributes (which
// list sixel graphics as 4). Every terminal answers the device attributes,
// and in order, so once that answer is in, every answer there will be is in.
// The answers are read whenever they come; nothing waits for them here.
class PictureAnswers {
 public:
  // The questions, written once at the start.
  static std::string questions(bool askKitty);

  void take(const TerminalReply& reply);

  // The device attributes have come: every answer is in.
  bool settled() const { return settled_; }

  // Sixel where the device attributes list sixel graphics, else kitty where
  // the terminal said OK to its query, otherwise none: a terminal that has not
  // answered (yet) gets no pictures. Sixel comes first because a terminal that
  // offers both (Konsole) takes the kitty query and whole images but ignores
  // the edits of an image shown, which sixel never needs.
  PictureProtocol protocol() const;

  // The size of a cell as the terminal reported it, else its text area
  // shared out among the rows and columns it had when it answered (`size`);
  // unknown when it said neither, or a size no real screen has (above
  // 256x512 pixels, or a picture of the 80x25 cells above 8192x8192).
  TerminalPixelSize reportedCellSize(TerminalSize size) const;

  // The largest sixel graphic the terminal takes (xterm's is 1000x1000
  // unless set otherwise); zero where it did not say.
  TerminalPixelSize sixelLimit() const { return sixelLimit_; }

  // The terminal named itself a VT340, which draws sixel graphics in sixel
  // display mode from its corner.
  bool likeVt340() const { return vt340_; }

 private:
  bool settled_ = false;
  bool kitty_ = false;
  bool sixel_ = false;
  bool vt340_ = false;
  TerminalPixelSize reportedCell_;
  int textAreaWidth_px_ = 0;
  int textAreaHeight_px_ = 0;
  TerminalPixelSize sixelLimit_;
};

// The size of a cell from the window's size in pixels, as the system tells it
// with the terminal's size (zero where it does not know); a border around the
// cells does not count. Unknown too where no real screen has such cells.
TerminalPixelSize cellSizeFromWindow(TerminalPixelSize window, TerminalSize size);
