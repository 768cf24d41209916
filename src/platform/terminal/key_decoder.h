#pragma once

#include <string>
#include <string_view>
#include <vector>

// Turns the bytes a terminal sends into PC key strings: printable characters
// (UTF-8 mapped back to code page 437), the control keys, and the escape
// sequences of xterm, VTE, rxvt, tmux/screen and the Linux console as NUL plus
// a scan code. Sequences it does not know are swallowed whole. Bytes may come
// in pieces: an unfinished sequence waits for the next feed.
class KeyDecoder {
 public:
  // Decodes `bytes` after what was left unfinished; returns the keys completed.
  std::vector<std::string> feed(std::string_view bytes);

  // True while the bytes so far end in the middle of a sequence (or in an Esc
  // that may start one).
  bool pending() const { return !unfinished_.empty() || dropping_ != Dropping::Nothing; }

  // No more bytes came in time: a lone Esc is the Esc key, any other
  // unfinished sequence is dropped.
  std::vector<std::string> flush();

 private:
  // Drops the next byte when it belongs to the rest of a sequence that grew
  // too long to be a key and was cut off at the end of an earlier feed.
  bool dropOverlongTail(unsigned char byte);

  enum class Dropping { Nothing, Parameters, Intermediates };
  Dropping dropping_ = Dropping::Nothing;
  std::string unfinished_;
  bool afterCarriageReturn_ = false;  // a CR LF pair is one Enter
};
