#include "platform/terminal/picture_support.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "platform/terminal/kitty_graphics.h"

namespace {

// The numbers between the semicolons of "62;4;22" (an empty one is 0).
std::vector<int> numbersOf(std::string_view text) {
  std::vector<int> numbers;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    int value = 0;
    std::from_chars(text.data() + at, text.data() + end, value);
    numbers.push_back(value);
    if (end == text.size()) return numbers;
    at = end + 1;
  }
}

bool endsWith(std::string_view text, char c) { return !text.empty() && text.back() == c; }

}  // namespace

constexpr std::string_view kDeviceAttributes = "\x1b[c";
constexpr std::string_view kFirstRound = "\x1b[>c\x1b[16t\x1b[14t\x1b[c";
// The second device attributes of tmux ('T') and of GNU screen ('S').
constexpr int kTmux = 84;
constexpr int kScreen = 83;

std::string PictureAnswers::nextQuestions() {
  switch (round_) {
    case Round::FirstToAsk:
      round_ = Round::First;
      return std::string(kFirstRound);
    case Round::SecondToAsk:
      round_ = Round::Second;
      return std::string(kitty::kQuery) + std::string(kDeviceAttributes);
    default:
      return {};
  }
}

void PictureAnswers::take(const TerminalReply& reply) {
  const std::string_view body = reply.body;
  if (reply.introducer == '_') {
    // "Gi=31;OK", or "Gi=31;ENOENT:..." from a terminal that knows the
    // protocol but refuses the image.
    const std::size_t semicolon = body.find(';');
    if (body.substr(0, 1) != "G" || semicolon == std::string_view::npos) return;
    const std::string_view keys = body.substr(1, semicolon - 1);
    bool ours = false;
    for (std::size_t at = 0; at <= keys.size();) {
      const std::size_t end = std::min(keys.find(',', at), keys.size());
      ours = ours || keys.substr(at, end - at) == "i=" + std::to_string(kitty::kImageId);
      at = end + 1;
    }
    if (ours && body.substr(semicolon + 1) == "OK") kitty_ = true;
    return;
  }
  if (reply.introducer != '[') return;
  if (body.size() >= 2 && body[0] == '>' && endsWith(body, 'c')) {
    const int kind = numbersOf(body.substr(1, body.size() - 2))[0];
    multiplexer_ = kind == kTmux || kind == kScreen;
    return;
  }
  if (body.size() >= 2 && body[0] == '?' && endsWith(body, 'c')) {
    if (round_ == Round::First) {
      for (int attribute : numbersOf(body.substr(1, body.size() - 2)))
        if (attribute == 4) sixel_ = true;
      round_ = multiplexer_ ? Round::Settled : Round::SecondToAsk;
    } else if (round_ == Round::Second) {
      round_ = Round::Settled;
    }
    return;
  }
  if (!endsWith(body, 't')) return;
  const std::vector<int> numbers = numbersOf(body.substr(0, body.size() - 1));
  if (numbers.size() != 3) return;
  if (numbers[0] == 6) reportedCell_ = {numbers[2], numbers[1]};
  if (numbers[0] == 4) {
    textAreaHeight_px_ = numbers[1];
    textAreaWidth_px_ = numbers[2];
  }
}

std::string_view nameOf(PictureProtocol protocol) {
  switch (protocol) {
    case PictureProtocol::Sixel:
      return "sixel";
    case PictureProtocol::Kitty:
      return "kitty";
    case PictureProtocol::None:
      break;
  }
  return "none";
}

PictureProtocol PictureAnswers::protocol() const {
  if (kitty_) return PictureProtocol::Kitty;
  if (sixel_) return PictureProtocol::Sixel;
  return PictureProtocol::None;
}

CellSize PictureAnswers::reportedCellSize(TerminalSize size) const {
  if (reportedCell_.known()) return reportedCell_;
  if (size.columns <= 0 || size.rows <= 0) return {};
  const CellSize shared{textAreaWidth_px_ / size.columns, textAreaHeight_px_ / size.rows};
  return shared.known() ? shared : CellSize{};
}

CellSize cellSizeFromWindow(int windowWidth_px, int windowHeight_px, TerminalSize size) {
  if (size.columns <= 0 || size.rows <= 0) return {};
  const CellSize cell{windowWidth_px / size.columns, windowHeight_px / size.rows};
  return cell.known() ? cell : CellSize{};
}
