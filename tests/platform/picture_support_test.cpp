#include "platform/terminal/picture_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A terminal's answers to each round of questions, as recorded.
struct Terminal {
  const char* name;
  std::string_view firstAnswers;
  std::string_view secondAnswers;  // none when it is not asked a second time
  PictureProtocol protocol;
  CellSize reportedCell;  // at 80x25
};

const Terminal kTerminals[] = {
    {"xterm -ti vt340", "\x1b[>19;379;0c\x1b[?63;1;2;4;6;9;15;16;22;28c", "\x1b[?63;1;2;4;6;9;15;16;22;28c",
     PictureProtocol::Sixel, {}},
    {"kitty", "\x1b[>1;4000;26c\x1b[6;19;8t\x1b[4;399;640t\x1b[?62;c", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c",
     PictureProtocol::Kitty, {8, 19}},
    {"a terminal reporting only its text area", "\x1b[4;500;800t\x1b[?62;4;22c", "\x1b[?62;4;22c",
     PictureProtocol::Sixel, {10, 20}},
    {"tmux", "\x1b[>84;0;0c\x1b[?1;2c", "", PictureProtocol::None, {}},
    {"GNU screen", "\x1b[>83;40900;0c\x1b[?1;2c", "", PictureProtocol::None, {}},
    {"tmux with sixel graphics", "\x1b[>84;0;0c\x1b[?62;4c", "", PictureProtocol::Sixel, {}},
    {"the Linux console", "\x1b[?6c", "\x1b[?6c", PictureProtocol::None, {}},
    {"kitty refusing the image", "\x1b[?62;c", "\x1b_Gi=31;EINVAL:bad data\x1b\\\x1b[?62;c",
     PictureProtocol::None, {}},
    {"an answer for another image", "\x1b[?62;c", "\x1b_Gi=7;OK\x1b\\\x1b[?62;c", PictureProtocol::None, {}},
    {"an attribute 44 is not 4", "\x1b[?62;44;14c", "\x1b[?62;44;14c", PictureProtocol::None, {}},
};

// The conversation, each round's answers read in the pieces given, as the
// program reads them; the keys that came out are kept too.
struct Conversation {
  PictureAnswers answers;
  KeyDecoder decoder;
  std::vector<std::string> questions;
  std::vector<std::string> keys;

  void ask() {
    std::string next = answers.nextQuestions();
    if (!next.empty()) questions.push_back(std::move(next));
  }
  void hear(std::string_view bytes) {
    for (std::string& key : decoder.feed(bytes)) keys.push_back(std::move(key));
    for (const TerminalReply& reply : decoder.takeReplies()) answers.take(reply);
  }
};

bool asksForKitty(const std::string& questions) { return questions.find("\x1b_G") != std::string::npos; }

// Every way of cutting one answer in two.
std::vector<std::vector<std::string_view>> splits(std::string_view bytes) {
  std::vector<std::vector<std::string_view>> all;
  for (std::size_t at = 0; at <= bytes.size(); ++at) all.push_back({bytes.substr(0, at), bytes.substr(at)});
  std::vector<std::string_view> bytewise;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytewise.push_back(bytes.substr(i, 1));
  if (!bytewise.empty()) all.push_back(bytewise);
  return all;
}

TEST(PictureSupport, TellsTheProtocolAndTheCellsFromTheAnswersInAnySplitTypingNothing) {
  for (const Terminal& terminal : kTerminals) {
    for (const bool splitFirst : {true, false}) {
      for (const auto& pieces : splits(splitFirst ? terminal.firstAnswers : terminal.secondAnswers)) {
        SCOPED_TRACE(::testing::Message() << terminal.name << ", the " << (splitFirst ? "first" : "second")
                                          << " answers in " << pieces.size() << " pieces, first "
                                          << pieces[0].size() << " bytes");
        Conversation talk;
        talk.ask();
        ASSERT_EQ(talk.questions.size(), 1u);
        EXPECT_FALSE(asksForKitty(talk.questions[0]));
        if (splitFirst) {
          for (std::string_view piece : pieces) talk.hear(piece);
        } else {
          talk.hear(terminal.firstAnswers);
        }
        talk.ask();
        EXPECT_EQ(talk.questions.size(), terminal.secondAnswers.empty() ? 1u : 2u);
        if (talk.questions.size() == 2) {
          EXPECT_TRUE(asksForKitty(talk.questions[1]));
          if (splitFirst) {
            talk.hear(terminal.secondAnswers);
          } else {
            for (std::string_view piece : pieces) talk.hear(piece);
          }
        }
        talk.ask();
        EXPECT_TRUE(talk.answers.settled());
        EXPECT_LE(talk.questions.size(), 2u);
        EXPECT_TRUE(talk.keys.empty());
        EXPECT_EQ(talk.answers.protocol(), terminal.protocol);
        EXPECT_EQ(talk.answers.reportedCellSize({80, 25}), terminal.reportedCell);
        EXPECT_EQ(talk.answers.likeVt340(), std::string_view(terminal.name) == "xterm -ti vt340");
      }
    }
  }
}

TEST(PictureSupport, KeysTypedAmongTheAnswersStayKeys) {
  Conversation talk;
  talk.ask();
  talk.hear("a\x1b[>1;4000;26cb");
  talk.hear("\x1b[?62;c");
  talk.ask();
  talk.hear("c\x1b_Gi=31;OK\x1b\\d\x1b[?62;c");
  EXPECT_EQ(talk.keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(talk.answers.protocol(), PictureProtocol::Kitty);
}

TEST(PictureSupport, ASilentTerminalGetsNoPictures) {
  Conversation talk;
  talk.ask();
  talk.hear("\x1b[6;20;10t");
  talk.ask();
  EXPECT_EQ(talk.questions.size(), 1u);
  EXPECT_FALSE(talk.answers.settled());
  EXPECT_EQ(talk.answers.protocol(), PictureProtocol::None);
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
