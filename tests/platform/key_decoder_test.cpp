/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the PC key codes and terminal replies that
 * come out. Bytes go in through feed, which returns the finished keys and holds back an incomplete
 * sequence; flush stands for the moment when nothing more came in time and settles what is left.
 * Replies gather apart from the keys until takeReplies collects them. Since reads can end
 * anywhere, many cases run again with the bytes split differently, and the outcome must not
 * change.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/typed_text.h"
#include "screen/cp437.h"
#include "screen/keys.h"

namespace {

using Keys = std::vector<std::string>;

std::string ext(std::uint8_t scanCode) { return keys::extended(scanCode); }
std::string ch(std::uint8_t code) { return keys::ordinary(code); }

struct Case {
  const char* what;
  std::string bytes;
  Keys expected;
};

// The flush settles what feed still held, so a trailing Esc comes out as a key and an unfinished
// sequence disappears.
Keys decodeAll(KeyDecoder& decoder, const std::string& bytes) {
  Keys keys = decoder.feed(bytes);
  for (std::string& key : decoder.flush()) keys.push_back(std::move(key));
  return keys;
}

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new decoder for each case keeps a sequence left open by one from swallowing the start of
    // the next.
    KeyDecoder decoder;
    EXPECT_EQ(decodeAll(decoder, c.bytes), c.expected);
  }
}

// The number after the semicolon is the modifier: 5 is Ctrl and changes the code, while 2 is Shift
// and leaves Left as it is. The tilde numbers have gaps, F5 being 15 and F6 17, so they cannot be
// turned into scan codes by one subtraction.
TEST(KeyDecoder, GivesTheXtermAndVteSequencesAsPcScanCodes) {
  expectCases({
      {"xterm Up", "\x1b[A", {ext(keys::kUp)}},
      {"xterm Down", "\x1b[B", {ext(keys::kDown)}},
      {"xterm Right", "\x1b[C", {ext(keys::kRight)}},
      {"xterm Left", "\x1b[D", {ext(keys::kLeft)}},
      {"application-mode Up", "\x1bOA", {ext(keys::kUp)}},
      {"VTE Home", "\x1b[H", {ext(keys::kHome)}},
      {"VTE End", "\x1b[F", {ext(keys::kEnd)}},
      {"application-mode Home", "\x1bOH", {ext(keys::kHome)}},
      {"application-mode End", "\x1bOF", {ext(keys::kEnd)}},
      {"Ins", "\x1b[2~", {ext(keys::kIns)}},
      {"Del", "\x1b[3~", {ext(keys::kDel)}},
      {"PgUp", "\x1b[5~", {ext(keys::kPgUp)}},
      {"PgDn", "\x1b[6~", {ext(keys::kPgDn)}},
      {"F1", "\x1bOP", {ext(keys::kF1)}},
      {"F4", "\x1bOS", {ext(keys::kF1 + 3)}},
      {"F5", "\x1b[15~", {ext(keys::kF1 + 4)}},
      {"F6", "\x1b[17~", {ext(keys::kF1 + 5)}},
      {"F10", "\x1b[21~", {ext(keys::kF1 + 9)}},
      {"Ctrl+Left", "\x1b[1;5D", {ext(keys::kCtrlLeft)}},
      {"Ctrl+Right", "\x1b[1;5C", {ext(keys::kCtrlRight)}},
      {"Ctrl+End", "\x1b[1;5F", {ext(keys::kCtrlEnd)}},
      {"Ctrl+End, VT220 style", "\x1b[4;5~", {ext(keys::kCtrlEnd)}},
      {"Shift+Left is Left", "\x1b[1;2D", {ext(keys::kLeft)}},
      {"Ctrl+F1", "\x1b[1;5P", {ext(0x5E)}},
      {"Shift+Tab", "\x1b[Z", {ext(0x0F)}},
  });
}

// The same key has several spellings here: Home is 1~ in tmux and 7~ in rxvt. Rxvt marks Ctrl by a
// different last byte, as in 8^ or the small letter of Od, and the Linux console puts a second
// bracket before the letter, which must not be taken as the end of the sequence.
TEST(KeyDecoder, GivesTheTmuxRxvtAndLinuxConsoleSequencesAsPcScanCodes) {
  expectCases({
      {"tmux Home", "\x1b[1~", {ext(keys::kHome)}},
      {"tmux End", "\x1b[4~", {ext(keys::kEnd)}},
      {"tmux F1", "\x1bOP", {ext(keys::kF1)}},
      {"tmux Ctrl+Left", "\x1b[1;5D", {ext(keys::kCtrlLeft)}},
      {"rxvt Home", "\x1b[7~", {ext(keys::kHome)}},
      {"rxvt End", "\x1b[8~", {ext(keys::kEnd)}},
      {"rxvt F1", "\x1b[11~", {ext(keys::kF1)}},
      {"rxvt Ctrl+Left", "\x1bOd", {ext(keys::kCtrlLeft)}},
      {"rxvt Ctrl+Right", "\x1bOc", {ext(keys::kCtrlRight)}},
      {"rxvt Ctrl+End", "\x1b[8^", {ext(keys::kCtrlEnd)}},
      {"linux F1", "\x1b[[A", {ext(keys::kF1)}},
      {"linux F5", "\x1b[[E", {ext(keys::kF1 + 4)}},
      {"linux Home", "\x1b[1~", {ext(keys::kHome)}},
      {"linux Del", "\x1b[3~", {ext(keys::kDel)}},
  });
}

// An LF straight after a CR belongs to the same Enter, but an LF after another LF is a new one, so
// the decoder has to know which byte came before.
TEST(KeyDecoder, GivesControlKeysTheirPcCodes) {
  expectCases({
      {"CR is Enter", "\r", {ch(keys::kEnter)}},
      {"LF is Enter", "\n", {ch(keys::kEnter)}},
      {"CR LF is one Enter", "\r\n", {ch(keys::kEnter)}},
      {"two LFs are two Enters", "\n\n", {ch(keys::kEnter), ch(keys::kEnter)}},
      {"DEL is Backspace", "\x7f", {ch(keys::kBackspace)}},
      {"BS is Backspace", "\b", {ch(keys::kBackspace)}},
      {"Tab", "\t", {ch(keys::kTab)}},
      {"Ctrl+C", "\x03", {ch(keys::kCtrlC)}},
      {"Ctrl+A to Ctrl+Z", "\x01\x1a", {ch(1), ch(26)}},
      {"Ctrl+K and Ctrl+N", "\x0b\x0e", {keys::ctrl('K'), keys::ctrl('N')}},
      {"printable ASCII", "a Z~", {ch('a'), ch(' '), ch('Z'), ch('~')}},
  });
}

TEST(KeyDecoder, TakesALoneEscOnlyWhenNothingFollowsInTime) {
  KeyDecoder decoder;
  // One ESC may be the key itself or the start of a sequence, so feed gives nothing yet and only
  // flush makes it the Esc key.
  EXPECT_EQ(decoder.feed("\x1b"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.flush(), Keys{ch(keys::kEsc)});
  EXPECT_FALSE(decoder.pending());
  // With several ESC bytes in a row, the last one belongs to what follows: ESC ESC x is the Esc
  // key and then Alt+X, not two Esc keys and a letter.
  expectCases({
      {"Esc twice", "\x1b\x1b", {ch(keys::kEsc), ch(keys::kEsc)}},
      {"Esc three times", "\x1b\x1b\x1b", {ch(keys::kEsc), ch(keys::kEsc), ch(keys::kEsc)}},
      {"Esc then Enter", "\x1b\r", {ch(keys::kEsc), ch(keys::kEnter)}},
      {"Esc then a letter's Alt key", "\x1b\x1bx", {ch(keys::kEsc), ext(0x2D)}},
      {"Esc then keypad Enter", "\x1b\x1bOM", {ch(keys::kEsc), ch(keys::kEnter)}},
      {"Esc then a paste", "\x1b\x1b[200~a\x1b[201~", {ch(keys::kEsc), ch('a')}},
      {"Esc then an unfinished sequence", "\x1b\x1b[1;", {ch(keys::kEsc)}},
  });
}

TEST(KeyDecoder, TakesEscAndACharacterAsAltWithItsKey) {
  // The digits run from 0x78 for 1 to 0x81 for 0, so 5 is 0x78 + 4 = 0x7C. Shift makes no
  // difference to the code. Some literals are cut in two because a hex escape would otherwise take
  // in the following digit or letter.
  expectCases({
      {"Alt+1",
       "\x1b"
       "1",
       {ext(0x78)}},
      {"Alt+5",
       "\x1b"
       "5",
       {ext(0x7C)}},
      {"Alt+0",
       "\x1b"
       "0",
       {ext(0x81)}},
      {"Alt+=", "\x1b=", {ext(0x83)}},
      {"Alt+q", "\x1bq", {ext(0x10)}},
      {"Alt+x", "\x1bx", {ext(0x2D)}},
      {"Alt+Shift+X is Alt+X", "\x1bX", {ext(0x2D)}},
      {"Alt+Shift+1 is Alt+1", "\x1b!", {ext(0x78)}},
      {"Alt+a",
       "\x1b"
       "a",
       {ext(0x1E)}},
      {"Alt+/", "\x1b/", {ext(0x35)}},
      {"Alt+Space types a blank", "\x1b ", {ch(' ')}},
      {"Alt+x then x", "\x1bxx", {ext(0x2D), ch('x')}},
  });
}

TEST(KeyDecoder, JoinsASequenceThatArrivesInTwoReads) {
  struct Split {
    const char* what;
    std::string first, second;
    Keys expected;
  };
  const Split splits[] = {
      {"after the Esc", "\x1b", "[D", {ext(keys::kLeft)}},
      {"inside the numbers", "\x1b[1;", "5C", {ext(keys::kCtrlRight)}},
      {"before the tilde", "ab\x1b[3", "~c", {ch('a'), ch('b'), ext(keys::kDel), ch('c')}},
      {"after SS3", "\x1bO", "Q", {ext(keys::kF1 + 1)}},
      {"inside a UTF-8 character", "\xcf", "\x80", {ch(227)}},
      {"Alt and its key", "\x1b", "1", {ext(0x78)}},
      {"between CR and LF", "\r", "\n", {ch(keys::kEnter)}},
  };
  for (const Split& s : splits) {
    SCOPED_TRACE(s.what);
    KeyDecoder decoder;
    Keys keys = decoder.feed(s.first);
    // The CR split is let off this check because a CR is a complete Enter by itself; what matters
    // there is that the LF in the next read adds no second one.
    EXPECT_TRUE(decoder.pending() || s.first == "\r");
    for (std::string& key : decoder.feed(s.second)) keys.push_back(std::move(key));
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(keys, s.expected);
  }
}

// A sequence the decoder has no key for must vanish up to its final byte, or its digits would
// appear as typed characters. An ESC inside an unfinished sequence drops that one and starts
// afresh, which is why Up survives in the broken case.
TEST(KeyDecoder, SwallowsUnknownSequencesWhole) {
  expectCases({
      {"an unknown tilde code", "\x1b[99~x", {ch('x')}},
      {"bracketed paste marks", "\x1b[200~hi\x1b[201~", {ch('h'), ch('i')}},
      {"a private mode report", "\x1b[?1;2cz", {ch('z')}},
      {"a cursor position report", "\x1b[12;40Rz", {ch('z')}},
      {"a long device attributes report", "\x1b[?64;1;2;4;6;9;15;16;17;18;21;22;28;29cz", {ch('z')}},
      {"focus in", "\x1b[Iq", {ch('q')}},
      {"a kitty key", "\x1b[97;5u", {}},
      {"intermediates", "\x1b[1 qy", {ch('y')}},
      {"an unknown SS3 key", "\x1bOzw", {ch('w')}},
      {"a broken sequence gives way to the next", "\x1b[1\x1b[A", {ext(keys::kUp)}},
      {"an unfinished sequence at the end", "\x1b[1;5", {}},
      {"an endless sequence", "\x1b[" + std::string(100, '1') + "A", {}},
  });
}

TEST(KeyDecoder, DropsAnEndlessSequenceTheSameWayHoweverTheReadsSplitIt) {
  // Forty digits are more than a key sequence needs, yet the decoder still has to look for the
  // final byte. A byte that cannot stand at its place ends the search and counts as input: a digit
  // after the two blanks is typed as 1, and a CR is Enter.
  const Case cases[] = {
      {"parameters, then the final byte", "\x1b[" + std::string(40, '1') + "Ax", {ch('x')}},
      {"parameters and intermediates", "\x1b[" + std::string(40, '1') + "  Ay", {ch('y')}},
      {"a parameter after an intermediate breaks it off", "\x1b[" + std::string(40, '1') + " 1A", {ch('1'), ch('A')}},
      {"a control byte breaks it off", "\x1b[" + std::string(40, '1') + "\rz", {ch(keys::kEnter), ch('z')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder whole;
    EXPECT_EQ(decodeAll(whole, c.bytes), c.expected);
    KeyDecoder byteByByte;
    Keys keys;
    for (char byte : c.bytes)
      for (std::string& key : byteByByte.feed(std::string(1, byte))) keys.push_back(std::move(key));
    EXPECT_EQ(keys, c.expected);
  }
}

TEST(KeyDecoder, EndsAnEndlessSequenceWhenNothingMoreComesInTime) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\x1b[" + std::string(40, '1')), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.flush(), Keys{});
  // After the flush the A is a plain letter; were the sequence still open, it would be taken as
  // the final byte and lost.
  EXPECT_EQ(decoder.feed("A"), Keys{ch('A')});
}

TEST(KeyDecoder, MapsUtf8BackToCodePage437AndDropsTheRest) {
  // Pi arrives as CF 80 and becomes code 227. Malformed bytes are dropped without taking the sound
  // character after them along. The smiley is code 1 in the code page, the same as Ctrl+A, so it
  // gives no key at all.
  expectCases({
      {"pi", "\xcf\x80", {ch(227)}},
      {"e acute", "\xc3\xa9", {ch(130)}},
      {"square root", "\xe2\x88\x9a", {ch(251)}},
      {"full block", "\xe2\x96\x88", {ch(219)}},
      {"a character code page 437 lacks", "\xe2\x82\xac!", {ch('!')}},
      {"an emoji", "\xf0\x9f\x98\x80.", {ch('.')}},
      {"a stray continuation byte",
       "\x80"
       "a",
       {ch('a')}},
      {"a lead byte without its continuation",
       "\xc3"
       "a",
       {ch('a')}},
      {"an overlong slash",
       "\xc0\xaf"
       "b",
       {ch('b')}},
      {"an encoded surrogate",
       "\xed\xa0\x80"
       "c",
       {ch('c')}},
      {"the smiley is not Ctrl+A", "\xe2\x98\xba", {}},
  });
}

TEST(KeyDecoder, NeverLetsGarbageThroughAsControlSequences) {
  std::string garbage;
  // The factor 7919 is odd, so each run of 256 steps passes through every byte value once, in
  // scrambled order: 13, 252 and so on. The 4096 bytes hold each value 16 times and are the same
  // on every run.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  KeyDecoder decoder;
  const Keys keys = decodeAll(decoder, garbage);
  for (const std::string& key : keys) {
    ASSERT_FALSE(key.empty());
    ASSERT_LE(key.size(), 2u);
    // A key is one byte, or two with a zero in front for an extended code; a longer one would mean
    // that raw sequence bytes came through.
    if (key.size() == 2) {
      ASSERT_EQ(key[0], '\0');
    }
  }
  EXPECT_FALSE(decoder.pending());
}

// Keys and replies of `bytes` fed in one read, in two reads split at every
// place, and a byte at a time, which must all agree.
struct Decoded {
  Keys keys;
  // A reply is the byte after the ESC and the body without its terminator; a bracket report keeps
  // its final byte, as in "?62;4c".
  std::vector<TerminalReply> replies;
};

Decoded decodeReads(const std::vector<std::string>& reads) {
  KeyDecoder decoder;
  Decoded decoded;
  for (const std::string& read : reads)
    for (std::string& key : decoder.feed(read)) decoded.keys.push_back(std::move(key));
  // Only after the last read, since a flush between reads would end a sequence that the split had
  // merely interrupted.
  for (std::string& key : decoder.flush()) decoded.keys.push_back(std::move(key));
  decoded.replies = decoder.takeReplies();
  return decoded;
}

// The single read is the yardstick for the other ways of cutting, and its result is returned so
// that the caller compares it with the expected values just once. Cuts start at 1 and stop before
// the end, so neither part is empty.
Decoded decodeEverySplit(const std::string& bytes) {
  const Decoded whole = decodeReads({bytes});
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE("split after byte " + std::to_string(cut));
    const Decoded split = decodeReads({bytes.substr(0, cut), bytes.substr(cut)});
    EXPECT_EQ(split.keys, whole.keys);
    EXPECT_EQ(split.replies, whole.replies);
  }
  std::vector<std::string> single;
  for (char byte : bytes) single.emplace_back(1, byte);
  const Decoded byteByByte = decodeReads(single);
  EXPECT_EQ(byteByByte.keys, whole.keys);
  EXPECT_EQ(byteByByte.replies, whole.replies);
  return whole;
}

TEST(KeyDecoder, ConsumesTerminalStringsAndMouseReportsWholeInAnySplit) {
  using Replies = std::vector<TerminalReply>;
  struct ReplyCase {
    const char* what;
    std::string bytes;
    Keys keys;
    Replies replies;
  };
  // Strings and reports come back as replies, while mouse reports are consumed without a trace.
  // After ESC [ M exactly three raw bytes belong to the mouse, even if they are ESC, CR and DEL.
  // An ESC not followed by a backslash breaks a string off: the string gives no reply, and the ESC
  // begins the next key. 1;5R has the form of a cursor report but must stay Ctrl+F3, whereas
  // 12;40R is a reply.
  const ReplyCase cases[] = {
      {"a pasted title ended by BEL", "\x1b]0;title\ax", {ch('x')}, {{']', "0;title"}}},
      {"a colour report ended by ESC \\",
       "\x1b]11;rgb:0000/0000/0000\x1b\\x",
       {ch('x')},
       {{']', "11;rgb:0000/0000/0000"}}},
      {"a device control string", "\x1bP1$r0m\x1b\\x", {ch('x')}, {{'P', "1$r0m"}}},
      {"a graphics answer", "\x1b_Gi=31;OK\x1b\\x", {ch('x')}, {{'_', "Gi=31;OK"}}},
      {"BEL inside a graphics answer is part of it", "\x1b_G\a\x1b\\x", {ch('x')}, {{'_', "G\a"}}},
      {"device attributes", "\x1b[?62;4cx", {ch('x')}, {{'[', "?62;4c"}}},
      {"the window size in pixels", "\x1b[4;600;800tx", {ch('x')}, {{'[', "4;600;800t"}}},
      {"a cursor position report", "\x1b[12;40Rx", {ch('x')}, {{'[', "12;40R"}}},
      {"a report longer than any key",
       "\x1b[?64;1;2;4;6;9;15;16;17;18;21;22;28;29cx",
       {ch('x')},
       {{'[', "?64;1;2;4;6;9;15;16;17;18;21;22;28;29c"}}},
      {"two answers in a row", "\x1b_Gi=31;OK\x1b\\\x1b[?62;4c", {}, {{'_', "Gi=31;OK"}, {'[', "?62;4c"}}},
      {"a mouse press", "\x1b[M !!x", {ch('x')}, {}},
      {"a mouse report with bytes that look like keys", "\x1b[M\x1b\r\x7fx", {ch('x')}, {}},
      {"an SGR mouse press", "\x1b[<0;12;5Mx", {ch('x')}, {}},
      {"an SGR mouse release", "\x1b[<0;12;5mx", {ch('x')}, {}},
      {"Ctrl+F3 is still a key", "\x1b[1;5R", {ext(0x60)}, {}},
      {"a string broken off by a key", "\x1b]0;ti\x1b[Ax", {ext(keys::kUp), ch('x')}, {}},
      {"a string broken off by Alt and a key",
       "\x1b]0;ti\x1b"
       "1",
       {ext(0x78)},
       {}},
      {"an answer after the Esc key", "\x1b\x1b[?62;4cx", {ch(keys::kEsc), ch('x')}, {{'[', "?62;4c"}}},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded decoded = decodeEverySplit(c.bytes);
    EXPECT_EQ(decoded.keys, c.keys);
    EXPECT_EQ(decoded.replies, c.replies);
  }
}

TEST(KeyDecoder, TakesAnEscBeforeANamedKeyAsAltWithThatKeyInAnySplit) {
  // Here the two ESC bytes make one key, unlike Esc before keypad Enter or a paste, where the
  // first stays a key of its own. Alt wins over a modifier within the sequence: 1;5C would be
  // Ctrl+Right alone, but becomes 0x9D, the same as Alt+Right.
  const Case cases[] = {
      {"Alt+Left", "\x1b\x1b[D", {ext(0x9B)}},
      {"Alt+Up in application mode", "\x1b\x1bOA", {ext(0x98)}},
      {"Alt+Del", "\x1b\x1b[3~", {ext(0xA3)}},
      {"Alt over the Ctrl of the sequence", "\x1b\x1b[1;5C", {ext(0x9D)}},
      {"Alt+Shift+Tab is Alt+Tab", "\x1b\x1b[Z", {ext(0xA5)}},
      {"Alt+F1 of the Linux console", "\x1b\x1b[[A", {ext(0x68)}},
      {"Alt+Home, then a character", "\x1b\x1b[Hx", {ext(0x97), ch('x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded decoded = decodeEverySplit(c.bytes);
    EXPECT_EQ(decoded.keys, c.expected);
    EXPECT_TRUE(decoded.replies.empty());
  }
}

TEST(KeyDecoder, DropsARunawayStringAtItsLimitAndGoesOnWithKeys) {
  const std::size_t limit = 4096;
  // Two characters and 4094 letters fill the limit of 4096 exactly, so the x is the first byte too
  // many. It ends the string and is itself taken as a key.
  const std::string body = "0;" + std::string(limit - 2, 'a');
  const std::string bytes = "\x1b]" + body + "xy";
  const Keys expected = {ch('x'), ch('y')};
  std::vector<std::string> single;
  for (char byte : bytes) single.emplace_back(1, byte);
  // The third split cuts after 4096 bytes counting the two of the introducer, so the limit is
  // reached only in the second read and the count must carry over.
  const std::vector<std::vector<std::string>> splits = {
      {bytes}, {bytes.substr(0, 2), bytes.substr(2)}, {bytes.substr(0, limit), bytes.substr(limit)}, single};
  for (const std::vector<std::string>& reads : splits) {
    SCOPED_TRACE(std::to_string(reads.size()) + " reads");
    const Decoded decoded = decodeReads(reads);
    EXPECT_EQ(decoded.keys, expected);
    EXPECT_TRUE(decoded.replies.empty());
  }
  KeyDecoder decoder;
  decoder.feed(bytes);
  EXPECT_FALSE(decoder.pending());
  // The same body closed by BEL is still accepted, which shows that the limit itself is allowed
  // and only going past it drops the string.
  EXPECT_EQ(decodeReads({"\x1b]" + body + "\a"}).replies, (std::vector<TerminalReply>{{']', body}}));
}

TEST(KeyDecoder, DropsAStringThatStopsComingWhenNothingMoreComesInTime) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\x1b]0;tit"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.flush(), Keys{});
  EXPECT_EQ(decoder.feed("x"), Keys{ch('x')});
  // The last ESC could be the first half of the terminator, so the flush drops it with the string
  // and reports no Esc key.
  EXPECT_EQ(decoder.feed("\x1b_Gi=1\x1b"), Keys{});
  EXPECT_EQ(decoder.flush(), Keys{});
  EXPECT_FALSE(decoder.pending());
  EXPECT_TRUE(decoder.takeReplies().empty());
}

TEST(KeyDecoder, AcceptsTheSameTextAsTheWindow) {
  // The malformed texts come first: overlong forms, a surrogate, a value beyond Unicode's last,
  // and characters cut short. The two paths must agree on how much of each to discard.
  std::vector<std::string> texts = {
      "\xc0\xaf",
      "\xe0\x9f\xbf",
      "\xed\xa0\x80",
      "\xf4\x90\x80\x80",
      "\xf5\x80",
      "\xff",
      "\x80",
      "\xc3"
      "A",
      "\xf0\x9f\x98"
      "A",
      "\xf0\x9f\x98\x80",
      "\xe2\x82\xac",
  };
  for (char32_t codePoint = ' '; codePoint < 0x3000; ++codePoint) {
    // DEL is left out because the decoder turns it into Backspace, and surrogates because they
    // have no valid UTF-8 form.
    if (codePoint == 0x7F || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) continue;
    std::string text;
    cp437::appendUtf8(text, codePoint);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    KeyDecoder decoder;
    ASSERT_EQ(decodeAll(decoder, text), keysFromText(text));
  }
}

}  // namespace
