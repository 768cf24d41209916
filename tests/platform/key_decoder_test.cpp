#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

Keys decodeAll(KeyDecoder& decoder, const std::string& bytes) {
  Keys keys = decoder.feed(bytes);
  for (std::string& key : decoder.flush()) keys.push_back(std::move(key));
  return keys;
}

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(decodeAll(decoder, c.bytes), c.expected);
  }
}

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
  EXPECT_EQ(decoder.feed("\x1b"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.flush(), Keys{ch(keys::kEsc)});
  EXPECT_FALSE(decoder.pending());
  expectCases({
      {"Esc then a letter", "\x1bx", {ch(keys::kEsc), ch('x')}},
      {"Esc twice", "\x1b\x1b", {ch(keys::kEsc), ch(keys::kEsc)}},
      {"Esc then an arrow", "\x1b\x1b[A", {ch(keys::kEsc), ext(keys::kUp)}},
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
      {"between CR and LF", "\r", "\n", {ch(keys::kEnter)}},
  };
  for (const Split& s : splits) {
    SCOPED_TRACE(s.what);
    KeyDecoder decoder;
    Keys keys = decoder.feed(s.first);
    EXPECT_TRUE(decoder.pending() || s.first == "\r");
    for (std::string& key : decoder.feed(s.second)) keys.push_back(std::move(key));
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(keys, s.expected);
  }
}

TEST(KeyDecoder, SwallowsUnknownSequencesWhole) {
  expectCases({
      {"an unknown tilde code", "\x1b[99~x", {ch('x')}},
      {"bracketed paste marks", "\x1b[200~hi\x1b[201~", {ch('h'), ch('i')}},
      {"a private mode report", "\x1b[?1;2cz", {ch('z')}},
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
  EXPECT_EQ(decoder.feed("A"), Keys{ch('A')});
}

TEST(KeyDecoder, MapsUtf8BackToCodePage437AndDropsTheRest) {
  expectCases({
      {"pi", "\xcf\x80", {ch(227)}},
      {"e acute", "\xc3\xa9", {ch(130)}},
      {"square root", "\xe2\x88\x9a", {ch(251)}},
      {"full block", "\xe2\x96\x88", {ch(219)}},
      {"a character code page 437 lacks", "\xe2\x82\xac!", {ch('!')}},
      {"an emoji", "\xf0\x9f\x98\x80.", {ch('.')}},
      {"a stray continuation byte", "\x80" "a", {ch('a')}},
      {"a lead byte without its continuation", "\xc3" "a", {ch('a')}},
      {"an overlong slash", "\xc0\xaf" "b", {ch('b')}},
      {"an encoded surrogate", "\xed\xa0\x80" "c", {ch('c')}},
      {"the smiley is not Ctrl+A", "\xe2\x98\xba", {}},
  });
}

TEST(KeyDecoder, NeverLetsGarbageThroughAsControlSequences) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  KeyDecoder decoder;
  const Keys keys = decodeAll(decoder, garbage);
  for (const std::string& key : keys) {
    ASSERT_FALSE(key.empty());
    ASSERT_LE(key.size(), 2u);
    if (key.size() == 2) {
      ASSERT_EQ(key[0], '\0');
    }
  }
  EXPECT_FALSE(decoder.pending());
}

}  // namespace
