/*
 * Plays recorded terminal answers to a KeyDecoder and a PictureAnswers and checks what the program
 * would conclude from them. Bytes go into the decoder, which gives keys and terminal replies
 * apart; the replies go on to PictureAnswers, which settles once the device attributes arrive and
 * then tells the protocol, the cell size and the sixel limit. The last tests check the questions
 * sent, when the kitty one is left out, and the cell size worked out from the window's pixels.
 */
#include "platform/terminal/picture_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What terminals answered the program's questions, recorded from each under
// an X server (the Linux console and the refusals as their manuals give them).
struct Terminal {
  const char* name;
  std::string_view answers;
  PictureProtocol protocol;
  // Width first, though terminals answer height first: \x1b[6;20;9t is {9, 20}. Where only the
  // text area is reported, it is divided by the 80x25 cells, so 500 high by 800 wide gives {10,
  // 20}; a cell report goes before it. Empty where no usable size came.
  TerminalPixelSize reportedCell;  // at 80x25
  // Empty where the terminal named no limit or refused to: the 0 after ?2; marks success and the 3
  // a refusal.
  TerminalPixelSize sixelLimit;
};

const Terminal kTerminals[] = {
    {"xterm -ti vt340",
     "\x1b[>19;379;0c\x1b[?2;0;480;312S\x1b[?63;1;2;4;6;9;15;16;22;28c",
     PictureProtocol::Sixel,
     {},
     {480, 312}},
    {"kitty", "\x1b[6;20;9t\x1b[4;460;639t\x1b_Gi=31;OK\x1b\\\x1b[?62;c", PictureProtocol::Kitty, {9, 20}, {}},
    // Konsole takes the kitty query but shows no edit of an image: sixel.
    {"konsole",
     "\x1b[6;18;8t\x1b[4;504;880t\x1b[?2;0;16384;16384S\x1b_Gi=31;OK\x1b\\\x1b[?62;1;4c",
     PictureProtocol::Sixel,
     {8, 18},
     {16384, 16384}},
    {"mlterm",
     "\x1b[>24;279;0c\x1b[6;22;10t\x1b[4;528;800t\x1b[?1;3;0S\x1b[?63;1;2;3;4;6;7;15;18;22;29c",
     PictureProtocol::Sixel,
     {10, 22},
     {}},
    {"tmux", "\x1b[?1;2c", PictureProtocol::None, {}, {}},
    {"GNU screen", "\x1b[?1;2c", PictureProtocol::None, {}, {}},
    {"xterm with 8-bit controls",
     "\x9b?2;0;1000;1000S\x9b?63;1;2;4;6;9;15;16;22;28c",
     PictureProtocol::Sixel,
     {},
     {1000, 1000}},
    {"kitty with 8-bit controls",
     "\x9b"
     "6;20;9t\x9fGi=31;OK\x9c\x9b?62;c",
     PictureProtocol::Kitty,
     {9, 20},
     {}},
    {"a terminal reporting only its text area", "\x1b[4;500;800t\x1b[?62;4;22c", PictureProtocol::Sixel, {10, 20}, {}},
    {"a sixel size refused", "\x1b[?2;3;0S\x1b[?62;4c", PictureProtocol::Sixel, {}, {}},
    {"the Linux console", "\x1b[?6c", PictureProtocol::None, {}, {}},
    {"kitty refusing the image", "\x1b_Gi=31;EINVAL:bad data\x1b\\\x1b[?62;c", PictureProtocol::None, {}, {}},
    {"an answer for another image", "\x1b_Gi=7;OK\x1b\\\x1b[?62;c", PictureProtocol::None, {}, {}},
    {"an attribute 44 is not 4", "\x1b[?62;44;14c", PictureProtocol::None, {}, {}},
    {"a cell no screen has", "\x1b[6;65535;65535t\x1b[?62;4c", PictureProtocol::Sixel, {}, {}},
    {"a cell too tall for any picture", "\x1b[6;400;20t\x1b[?62;4c", PictureProtocol::Sixel, {}, {}},
    {"a cell of nothing", "\x1b[6;0;0t\x1b[?62;4c", PictureProtocol::Sixel, {}, {}},
    {"a text area no screen has", "\x1b[4;99999;99999t\x1b[?62;4c", PictureProtocol::Sixel, {}, {}},
};

// The answers read in the pieces given, as the program reads them; the keys
// that came out are kept too.
struct Conversation {
  PictureAnswers answers;
  KeyDecoder decoder;
  std::vector<std::string> keys;

  // The decoder lives on between calls, so a reply cut in two is completed by the next piece.
  // Replies are fetched after every piece, since feed returns only the keys.
  void hear(std::string_view bytes) {
    for (std::string& key : decoder.feed(bytes)) keys.push_back(std::move(key));
    for (const TerminalReply& reply : decoder.takeReplies()) answers.take(reply);
  }
};

// Every way of cutting the answers in two, and byte by byte.
std::vector<std::vector<std::string_view>> splits(std::string_view bytes) {
  // The pieces are views into bytes, which must outlive them. A 7-byte answer gives 8 cuts in two,
  // counting those with an empty half, and one list of single bytes: 9 in all.
  std::vector<std::vector<std::string_view>> all;
  for (std::size_t at = 0; at <= bytes.size(); ++at) all.push_back({bytes.substr(0, at), bytes.substr(at)});
  std::vector<std::string_view> bytewise;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytewise.push_back(bytes.substr(i, 1));
  all.push_back(bytewise);
  return all;
}

TEST(PictureSupport, TellsTheProtocolCellsAndSixelLimitFromRecordedAnswersInAnySplitTypingNothing) {
  for (const Terminal& terminal : kTerminals) {
    for (const auto& pieces : splits(terminal.answers)) {
      SCOPED_TRACE(::testing::Message() << terminal.name << " in " << pieces.size() << " pieces, first "
                                        << pieces[0].size() << " bytes");
      Conversation talk;
      for (std::string_view piece : pieces) talk.hear(piece);
      EXPECT_TRUE(talk.answers.settled());
      // Half a reply must not come out as an Esc key or as the characters after it.
      EXPECT_TRUE(talk.keys.empty());
      EXPECT_EQ(talk.answers.protocol(), terminal.protocol);
      EXPECT_EQ(talk.answers.reportedCellSize({80, 25}), terminal.reportedCell);
      EXPECT_EQ(talk.answers.sixelLimit(), terminal.sixelLimit);
      // The xterm row with 8-bit controls has the same device attributes and still is not like a
      // VT340, so those alone do not decide it.
      EXPECT_EQ(talk.answers.likeVt340(), std::string_view(terminal.name) == "xterm -ti vt340");
    }
  }
}

TEST(PictureSupport, KeysTypedAmongTheAnswersStayKeys) {
  Conversation talk;
  talk.hear("a\x1b[6;20;9tb");
  talk.hear("c\x1b_Gi=31;OK\x1b\\d\x1b[?62;c");
  EXPECT_EQ(talk.keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(talk.answers.protocol(), PictureProtocol::Kitty);
}

TEST(PictureSupport, NoPicturesUntilTheDeviceAttributesCome) {
  Conversation talk;
  talk.hear("\x1b[6;20;10t\x1b_Gi=31;OK\x1b\\");
  // The cell size can be read early, but the kitty OK alone settles nothing.
  EXPECT_FALSE(talk.answers.settled());
  EXPECT_EQ(talk.answers.reportedCellSize({80, 25}), (TerminalPixelSize{10, 20}));
  talk.hear("\x1b[?62;c");
  EXPECT_TRUE(talk.answers.settled());
  EXPECT_EQ(talk.answers.protocol(), PictureProtocol::Kitty);
}

TEST(PictureSupport, AsksEverythingInOneRoundEndingWithTheDeviceAttributes) {
  for (const bool askKitty : {true, false}) {
    SCOPED_TRACE(askKitty ? "with the kitty query" : "without it");
    const std::string questions = PictureAnswers::questions(askKitty);
    EXPECT_TRUE(questions.ends_with("\x1b[c"));
    // The first match is the last three bytes, so the question is asked once and its answer can
    // mark the end of the round.
    EXPECT_EQ(questions.find("\x1b[c"), questions.size() - 3);
    EXPECT_NE(questions.find("\x1b[?2;1;0S"), std::string::npos);
    EXPECT_EQ(questions.find("\x1b_G") != std::string::npos, askKitty);
  }
}

TEST(PictureSupport, TheKittyQueryIsNotSentThroughAMultiplexer) {
  struct Case {
    std::string_view term, tmux, sty;
    bool asks;
  };
  // TERM alone is not enough: the last two rows name xterm-256color, and only a non-empty TMUX or
  // STY shows the multiplexer.
  const Case cases[] = {
      {"xterm-256color", "", "", true},
      {"xterm-kitty", "", "", true},
      {"tmux-256color", "", "", false},
      {"screen.xterm-256color", "", "", false},
      {"xterm-256color", "tmux-socket,123,0", "", false},
      {"xterm-256color", "", "1234.pts-0.host", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.term << " TMUX=" << c.tmux << " STY=" << c.sty);
    EXPECT_EQ(asksForKitty(c.term, c.tmux, c.sty), c.asks);
  }
}

TEST(PictureSupport, ACellIsWhatTheWindowsPixelsHoldWholly) {
  struct Case {
    int width_px, height_px;
    TerminalSize size;
    TerminalPixelSize cell;
  };
  // Whole-number division drops the border: 804 / 80 and 524 / 26 give 10 and 20. A zero height,
  // or a width of 65535 / 80 = 819 pixels, gives no cell size.
  const Case cases[] = {
      {804, 524, {80, 26}, {10, 20}},                                // xterm, with its two-pixel border
      {640, 399, {80, 21}, {8, 19}},  {0, 0, {80, 25}, {}},          // the system does not know
      {800, 0, {80, 25}, {}},         {65535, 65535, {80, 25}, {}},  // no screen has such cells
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width_px << "x" << c.height_px);
    EXPECT_EQ(cellSizeFromWindow({c.width_px, c.height_px}, c.size), c.cell);
  }
}

}  // namespace
