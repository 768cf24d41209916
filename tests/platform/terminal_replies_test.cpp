#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "screen/keys.h"

// The terminal's answers as the key decoder takes them: in 8-bit controls as
// in 7-bit ones, and, while the bytes so far may be the start of one, held for
// the rest to come.
namespace {

TEST(TerminalReplies, EightBitControlsAreRepliesNotText) {
  struct Case {
    const char* name;
    std::string_view bytes;
    TerminalReply reply;
  };
  const Case cases[] = {
      {"device attributes (CSI)", "\x9b?62;4c", {'[', "?62;4c"}},
      {"a cell's size",
       "\x9b"
       "6;20;10t",
       {'[', "6;20;10t"}},
      {"the sixel size", "\x9b?2;0;1000;1000S", {'[', "?2;0;1000;1000S"}},
      {"the kitty answer (APC, ST)", "\x9fGi=31;OK\x9c", {'_', "Gi=31;OK"}},
      {"an APC ended the 7-bit way", "\x9fGi=31;OK\x1b\\", {'_', "Gi=31;OK"}},
      {"a control string (DCS)",
       "\x90"
       "1$r0m\x9c",
       {'P', "1$r0m"}},
      {"an operating system command (OSC)",
       "\x9d"
       "11;rgb:0000/0000/0000\a",
       {']', "11;rgb:0000/0000/0000"}},
  };
  for (const Case& c : cases) {
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      SCOPED_TRACE(::testing::Message() << c.name << ", cut after " << cut << " bytes");
      KeyDecoder decoder;
      std::vector<std::string> keys = decoder.feed(c.bytes.substr(0, cut));
      for (std::string& key : decoder.feed(c.bytes.substr(cut))) keys.push_back(std::move(key));
      EXPECT_TRUE(keys.empty());
      EXPECT_EQ(decoder.takeReplies(), std::vector<TerminalReply>{c.reply});
      EXPECT_FALSE(decoder.pending());
    }
  }
}

TEST(TerminalReplies, TheSameBytesInsideUtf8TextAreText) {
  // "Ü" is C3 9C and "ƒ" C6 92: continuation bytes, never controls.
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\xc3\x9c\xc6\x92"), (std::vector<std::string>{keys::ordinary(0x9A), keys::ordinary(0x9F)}));
  EXPECT_TRUE(decoder.takeReplies().empty());
}

TEST(TerminalReplies, TellsWhenTheBytesSoFarMayBeginAReply) {
  struct Case {
    std::string_view bytes;
    bool reply;
  };
  const Case cases[] = {
      {"\x1b[?6", true},   {"\x1b[?", true},    {"\x1b[>1;", true}, {"\x1b[4;50", true}, {"\x1b[6;", true},
      {"\x1b[6", true},    {"\x1b[", true},     {"\x1b_G", true},   {"\x1b_", true},     {"\x1bP1$", true},
      {"\x9b?62", true},   {"\x9fGi=31", true}, {"\x1b", true},  // the Esc key, or a reply's first byte
      {"\x1b[1;5", false},                                       // the keys' sequences come whole
      {"\x1b[2", false},   {"\x1bO", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.feed(c.bytes).empty());
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(decoder.pendingReply(), c.reply);
  }
}

}  // namespace
