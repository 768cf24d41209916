#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A sequence the terminal sends that is not a key but an answer to a query
// the program wrote (or an unasked report): the decoder never types it.
struct TerminalReply {
  // What follows the Esc: '[' a control sequence, ']' an operating system
  // command, 'P' a device control string, '_' an application program command.
  char introducer = '[';
  // The bytes after the introducer. A control sequence's include its final
  // byte ("?62;4c" of "ESC [ ? 62 ; 4 c"); a string's stop before its
  // terminator ("Gi=31;OK" of "ESC _ G i=31;OK ESC \").
  std::string body;

  bool operator==(const TerminalReply&) const = default;
};

// Turns the bytes a terminal sends into PC key strings: printable characters
// (UTF-8 mapped back to code page 437), the control keys, and the escape
// sequences of xterm, VTE, rxvt, tmux/screen and the Linux console as NUL plus
// a scan code, the named keys with their modifiers as the PC gives them. An
// Esc with a character after it is Alt with that character's key, and an Esc
// before a named key's sequence is Alt with that key. Bytes may come in
// pieces: an unfinished sequence waits for the next feed, and the keys and
// replies are the same however the reads split the bytes.
//
// A terminal set to 8-bit controls sends the introducers as single C1 bytes
// (0x9B for "ESC [", 0x9D, 0x90, 0x9F for the strings, 0x8F for "ESC O") and
// may end a string so begun with 0x9C; they count as the Esc forms.
//
// What is not a key types nothing, and is consumed whole:
// - Control strings ("ESC ]" ended by BEL or "ESC \", "ESC P" and "ESC _"
//   ended by "ESC \") become replies. One longer than a few kilobytes is no
//   answer to anything: it is dropped at that length and the bytes after it
//   are keys again. An Esc that starts anything else breaks the string off.
// - Control sequences that answer a query become replies: device attributes
//   ("CSI ? ... c", "CSI > ... c"), window reports ("CSI ... t"), status and
//   mode reports ("CSI ... n", "CSI ... y"), cursor position reports
//   ("CSI row ; column R", except row 1, which is F3 with a modifier), and
//   any other one marked private with '?'.
// - Mouse reports ("ESC [ M" and three bytes, "ESC [ < ... M" or "m"), paste
//   marks, focus reports and sequences it does not know are dropped.
class KeyDecoder {
 public:
  // Decodes `bytes` after what was left unfinished; returns the keys completed
  // and keeps the replies completed for `takeReplies`.
  std::vector<std::string> feed(std::string_view bytes);

  // The replies completed so far, in the order they came; they are kept until
  // taken, so a caller takes them after each feed.
  std::vector<TerminalReply> takeReplies();

  // True while the bytes so far end in the middle of a sequence (or in an Esc
  // that may start one).
  bool pending() const;

  // True while the bytes so far are the start of what a terminal answers
  // (device attributes, window and size reports, a control string): an Esc
  // followed by "[?", "[>", "[4;", "[6;", "_G" or "P", or less of one of them
  // (a lone Esc too). A reply split over a slow link may wait longer than a
  // key's bytes do.
  bool pendingReply() const;

  // No more bytes came in time: a lone Esc is the Esc key, any other
  // unfinished sequence or string is dropped.
  std::vector<std::string> flush();

 private:
  // Reads the string in progress from the start of `in`; false when `in`
  // ends before anything could be decided.
  bool readControlString(std::string_view& in);

  // Drops the next byte when it belongs to the rest of a sequence that grew
  // too long to be a key and was cut off at the end of an earlier feed.
  bool dropOverlongTail(unsigned char byte);

  enum class Dropping { Nothing, Parameters, Intermediates };
  Dropping dropping_ = Dropping::Nothing;
  std::string unfinished_;
  std::optional<TerminalReply> controlString_;  // a string whose end has not come yet
  bool stringEndsWithC1_ = false;               // the string began with a C1 byte, so 0x9C may end it
  std::vector<TerminalReply> replies_;
  bool afterCarriageReturn_ = false;  // a CR LF pair is one Enter
};
