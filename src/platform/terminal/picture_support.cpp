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

// A cell beyond what a real screen shows (which knownCell() rules out), or a
// picture of the 80x25 cells beyond any made, is no size to allocate a picture
// by: unknown.
TerminalPixelSize plausible(TerminalPixelSize cell) {
  const bool fits = knownCell(cell) && cell.width * kColumns <= kLargestPictureSide_px &&
                    cell.height * kRows <= kLargestPictureSide_px;
  return fits ? cell : TerminalPixelSize{};
}

}  // namespace

// The secondary device attributes, the cell and the text area in pixels, the
// largest sixel graphic; the device attributes go last.
constexpr std::string_view kQuestions = "\x1b[>c\x1b[16t\x1b[14t\x1b[?2;1;0S";
// The second device attributes of a VT340 (xterm started as one names itself so).
constexpr int kVt340 = 19;
constexpr std::string_view kDeviceAttributes = "\x1b[c";

std::string_view protocolName(PictureProtocol protocol) {
  switch (protocol) {
    case PictureProtocol::Sixel: return "sixel";
    case PictureProtocol::Kitty: return "kitty";
    case PictureProtocol::None: break;
  }
  return "none";
}

bool asksForKitty(std::string_view term, std::string_view tmux, std::string_view sty) {
  const bool multiplexer = term.starts_with("screen") || term.starts_with("tmux");
  return !multiplexer && tmux.empty() && sty.empty();
}

std::string PictureAnswers::questions(bool askKitty) {
  std::string out(kQuestions);
  if (askKitty) out += kitty::kQuery;
  out += kDeviceAttributes;
  return out;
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
  if (reply.introducer != '[' || body.size() < 2) return;
  const std::string_view numbers = body.substr(1, body.size() - 2);
  if (body[0] == '>' && endsWith(body, 'c')) {
    vt340_ = numbersOf(numbers)[0] == kVt340;
    return;
  }
  if (body[0] == '?' && endsWith(body, 'c')) {
    for (int attribute : numbersOf(numbers))
      if (attribute == 4) sixel_ = true;
    settled_ = true;
    return;
  }
  if (body[0] == '?' && endsWith(body, 'S')) {
    // "? 2 ; 0 ; width ; height S": the sixel graphic's largest size (0 is success).
    const std::vector<int> answer = numbersOf(numbers);
    if (answer.size() == 4 && answer[0] == 2 && answer[1] == 0) sixelLimit_ = {answer[2], answer[3]};
    return;
  }
  if (!endsWith(body, 't')) return;
  const std::vector<int> report = numbersOf(body.substr(0, body.size() - 1));
  if (report.size() != 3) return;
  if (report[0] == 6) reportedCell_ = {report[2], report[1]};
  if (report[0] == 4) {
    textAreaHeight_px_ = report[1];
    textAreaWidth_px_ = report[2];
  }
}

PictureProtocol PictureAnswers::protocol() const {
  if (sixel_) return PictureProtocol::Sixel;
  if (kitty_) return PictureProtocol::Kitty;
  return PictureProtocol::None;
}

TerminalPixelSize PictureAnswers::reportedCellSize(TerminalSize size) const {
  if (knownCell(reportedCell_)) return plausible(reportedCell_);
  if (size.columns <= 0 || size.rows <= 0) return {};
  return plausible({textAreaWidth_px_ / size.columns, textAreaHeight_px_ / size.rows});
}

TerminalPixelSize cellSizeFromWindow(TerminalPixelSize window, TerminalSize size) {
  if (size.columns <= 0 || size.rows <= 0) return {};
  return plausible({window.width / size.columns, window.height / size.rows});
}
