#include "platform/terminal/picture_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The answers fed to a key decoder in the pieces given, as the program reads
// them; the keys that came out are kept too.
struct Heard {
  PictureAnswers answers;
  std::vector<std::string> keys;
};

Heard hear(const std::vector<std::string_view>& pieces) {
  Heard heard;
  KeyDecoder decoder;
  for (std::string_view piece : pieces) {
    for (std::string& key : decoder.feed(piece)) heard.keys.push_back(std::move(key));
    for (const TerminalReply& reply : decoder.takeReplies()) heard.answers.take(reply);
  }
  return heard;
}

struct Terminal {
  const char* name;
  std::string_view answers;  // as recorded, to the questions the program asks
  PictureProtocol protocol;
  CellSize reportedCell;     // at 80x25
};

const Terminal kTerminals[] = {
    {"xterm -ti vt340", "\x1b[?63;1;2;4;6;9;15;16;22;28c", PictureProtocol::Sixel, {}},
    {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[6;19;8t\x1b[4;399;640t\x1b[?62;c", PictureProtocol::Kitty, {8, 19}},
    {"a terminal reporting only its text area", "\x1b[4;500;800t\x1b[?62;4;22c", PictureProtocol::Sixel, {10, 20}},
    {"tmux", "\x1b[?1;2c", PictureProtocol::None, {}},
    {"GNU screen", "\x1b[?1;2c", PictureProtocol::None, {}},
    {"xterm as a vt100", "\x1b[?1;2c", PictureProtocol::None, {}},
    {"kitty refusing the image", "\x1b_Gi=31;EINVAL:bad data\x1b\\\x1b[?62;c", PictureProtocol::None, {}},
    {"an answer for another image", "\x1b_Gi=7;OK\x1b\\\x1b[?62;c", PictureProtocol::None, {}},
    {"an attribute 44 is not 4", "\x1b[?62;44;14c", PictureProtocol::None, {}},
};

TEST(PictureSupport, TellsTheProtocolAndTheCellsFromTheAnswersInAnySplitTypingNothing) {
  for (const Terminal& terminal : kTerminals) {
    const std::string_view bytes = terminal.answers;
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
      SCOPED_TRACE(::testing::Message() << terminal.name << ", split at " << split);
      const Heard heard = hear({bytes.substr(0, split), bytes.substr(split)});
      EXPECT_TRUE(heard.keys.empty());
      EXPECT_TRUE(heard.answers.complete());
      EXPECT_EQ(heard.answers.protocol(), terminal.protocol);
      EXPECT_EQ(heard.answers.reportedCellSize({80, 25}), terminal.reportedCell);
    }
    std::vector<std::string_view> bytewise;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytewise.push_back(bytes.substr(i, 1));
    SCOPED_TRACE(::testing::Message() << terminal.name << ", byte by byte");
    EXPECT_EQ(hear(bytewise).answers.protocol(), terminal.protocol);
  }
}

TEST(PictureSupport, KeysTypedAmongTheAnswersStayKeys) {
  const Heard heard = hear({"a\x1b_Gi=31;OK\x1b\\b", "\x1b[?62;c", "c"});
  EXPECT_EQ(heard.keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(heard.answers.protocol(), PictureProtocol::Kitty);
}

TEST(PictureSupport, IsIncompleteUntilTheDeviceAttributesCome) {
  const Heard heard = hear({"\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t"});
  EXPECT_FALSE(heard.answers.complete());
  EXPECT_FALSE(hear({}).answers.complete());
  EXPECT_EQ(hear({}).answers.protocol(), PictureProtocol::None);
}

TEST(PictureSupport, ACellIsWhatTheWindowsPixelsHoldWholly) {
  struct Case {
    int width_px, height_px;
    TerminalSize size;
    CellSize cell;
  };
  const Case cases[] = {
      {804, 524, {80, 26}, {10, 20}},  // xterm, with its two-pixel border
      {640, 399, {80, 21}, {8, 19}},
      {0, 0, {80, 25}, {}},            // the system does not know
      {800, 0, {80, 25}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width_px << "x" << c.height_px);
    EXPECT_EQ(cellSizeFromWindow(c.width_px, c.height_px, c.size), c.cell);
  }
}

}  // namespace
