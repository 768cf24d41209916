#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "screen/cp437.h"
#include "screen/keys.h"
#include "screen/pc_keys.h"
#include "screen/utf8.h"

namespace {

constexpr char kEscape = '\x1b';
constexpr char kBell = '\a';
// No key's sequence is longer than this; a reply's may be.
constexpr std::size_t kLongestKey = 32;
// A control sequence that runs longer than this without ending is garbage.
constexpr std::size_t kLongestSequence = 256;
// A control string longer than this answers nothing the program asks.
constexpr std::size_t kLongestString = 4096;

using keys::NamedKey;

// The modifier parameter of xterm-style sequences is 1 + a bit set:
// 1 Shift, 2 Alt, 4 Ctrl (8 Meta counts as Alt). An Esc before the whole
// sequence is Alt too.
std::string withModifier(NamedKey key, int modifier, bool escapeFirst) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  return keys::pressed(
      key, {.shift = (bits & 1) != 0, .ctrl = (bits & 4) != 0, .alt = (bits & (2 | 8)) != 0 || escapeFirst});
}

std::optional<NamedKey> keyOfFinal(char final) {
  switch (final) {
    case 'A': return NamedKey::Up;
    case 'B': return NamedKey::Down;
    case 'C': return NamedKey::Right;
    case 'D': return NamedKey::Left;
    case 'H': return NamedKey::Home;
    case 'F': return NamedKey::End;
    case 'P': return NamedKey::F1;
    case 'Q': return NamedKey::F2;
    case 'R': return NamedKey::F3;
    case 'S': return NamedKey::F4;
    default: return std::nullopt;
  }
}

// F1-F4 with a modifier come as "CSI 1 ; modifier P" to "S"; the same final
// byte with another first number is something else (a cursor position report
// ends in R).
std::optional<NamedKey> keyOfCsiFinal(char final, int first) {
  if (final >= 'P' && final <= 'S' && first != 1) return std::nullopt;
  return keyOfFinal(final);
}

// The number before "~" in the VT220-style sequences.
std::optional<NamedKey> keyOfTildeCode(int code) {
  switch (code) {
    case 1:
    case 7: return NamedKey::Home;  // 7 and 8: rxvt
    case 2: return NamedKey::Ins;
    case 3: return NamedKey::Del;
    case 4:
    case 8: return NamedKey::End;
    case 5: return NamedKey::PgUp;
    case 6: return NamedKey::PgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return keys::functionKey(code - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return keys::functionKey(code - 11);
    case 23:
    case 24: return keys::functionKey(code - 12);
    default: return std::nullopt;
  }
}

struct Parameters {
  int first = 1;      // the key's number, where the sequence has one
  int modifier = 1;   // the second number: 1 + the modifier bits
  bool plain = true;  // only digits and ';' (no private marks, no intermediates)
};

Parameters parseParameters(std::string_view text) {
  Parameters result;
  int index = 0;
  int value = 0;
  bool any = false;
  auto store = [&] {
    if (index == 0 && any) result.first = value;
    if (index == 1 && any) result.modifier = value;
  };
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (value < 10000) value = value * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      store();
      ++index;
      value = 0;
      any = false;
    } else {
      result.plain = false;
    }
  }
  store();
  return result;
}

std::optional<std::string> csiKey(std::string_view parameters, char final, bool escapeFirst) {
  const Parameters p = parseParameters(parameters);
  if (!p.plain) return std::nullopt;
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    const std::optional<NamedKey> key = keyOfTildeCode(p.first);
    if (!key) return std::nullopt;
    // rxvt marks Ctrl with '^', Shift with '$' and both with '@', instead of a modifier.
    const int modifier = final == '^' ? 5 : final == '$' ? 2 : final == '@' ? 6 : p.modifier;
    return withModifier(*key, modifier, escapeFirst);
  }
  if (final == 'Z') return withModifier(NamedKey::Tab, 2, escapeFirst);
  if (final >= 'a' && final <= 'd')
    return csiKey(parameters, static_cast<char>(final - 'a' + 'A'), escapeFirst);  // rxvt Shift
  const std::optional<NamedKey> key = keyOfCsiFinal(final, p.first);
  if (!key) return std::nullopt;
  return withModifier(*key, p.modifier, escapeFirst);
}

// Whether a control sequence that is not a key is a terminal's answer.
bool isReply(std::string_view parameters, char final) {
  constexpr std::string_view kReplyFinals = "cnRty";
  return kReplyFinals.find(final) != std::string_view::npos || (!parameters.empty() && parameters[0] == '?');
}

std::optional<std::string> ss3Key(std::string_view parameters, char final, bool escapeFirst) {
  const Parameters p = parseParameters(parameters);
  if (!p.plain) return std::nullopt;
  // Some terminals put the modifier right after "ESC O" as the only number.
  const int modifier = parameters.find(';') == std::string_view::npos ? p.first : p.modifier;
  if (final >= 'a' && final <= 'd')
    return withModifier(*keyOfFinal(static_cast<char>(final - 'a' + 'A')), 5, escapeFirst);  // rxvt Ctrl
  if (const std::optional<NamedKey> key = keyOfFinal(final)) return withModifier(*key, modifier, escapeFirst);
  // Enter and the keypad's characters in application mode are no named keys:
  // after an Esc they are the Esc key and then themselves.
  if (escapeFirst) return std::nullopt;
  if (final == 'M') return keys::ordinary(keys::kEnter);
  // The keypad in application mode.
  constexpr std::string_view kKeypad = "pqrstuvwxyjkmno";
  constexpr std::string_view kKeypadChars = "0123456789*+-./";
  if (const std::size_t at = kKeypad.find(final); at != std::string_view::npos)
    return keys::ordinary(static_cast<std::uint8_t>(kKeypadChars[at]));
  return std::nullopt;
}

// What one step of decoding found at the start of the input.
struct Step {
  std::size_t consumed = 0;  // 0: the input ends in the middle of this unit
  std::optional<std::string> key;
  bool cutOff = false;  // a sequence too long to be a key: its rest is still to come
  std::optional<TerminalReply> reply = std::nullopt;
};

// An X10 mouse report: "ESC [ M", then the button, column and row as bytes.
constexpr std::size_t kMouseReportLength = 6;

// "ESC [" or "ESC O", then parameter bytes, intermediate bytes and a final
// byte. `escapeFirst`: an Esc came before it, which makes a named key Alt.
Step decodeSequence(std::string_view in, bool controlSequence, bool escapeFirst) {
  std::size_t at = 2;
  if (controlSequence && in.size() > 2 && in[2] == '[') {
    // The Linux console's F1-F5: "ESC [ [ A" to "ESC [ [ E".
    if (in.size() < 4) return {};
    const char final = in[3];
    if (final >= 'A' && final <= 'E') return {4, withModifier(keys::functionKey(final - 'A' + 1), 1, escapeFirst)};
    return {4, std::nullopt};
  }
  if (controlSequence && in.size() > 2 && in[2] == 'M') {
    if (in.size() < kMouseReportLength) return {};
    return {kMouseReportLength, std::nullopt};
  }
  while (at < in.size() && in[at] >= 0x30 && in[at] <= 0x3F) ++at;
  const std::size_t parametersEnd = at;
  while (at < in.size() && in[at] >= 0x20 && in[at] <= 0x2F) ++at;
  if (at == in.size()) {
    if (at >= kLongestSequence) return {at, std::nullopt, true};
    return {};
  }
  const char final = in[at];
  if (final < 0x40 || final > 0x7E) return {at, std::nullopt};  // broken off: drop what came so far
  if (at >= kLongestSequence) return {at + 1, std::nullopt};
  const std::string_view parameters = in.substr(2, parametersEnd - 2);
  const bool keyLike = parametersEnd == at && at < kLongestKey;  // intermediates: nothing of ours
  std::optional<std::string> key;
  if (keyLike) key = controlSequence ? csiKey(parameters, final, escapeFirst) : ss3Key(parameters, final, escapeFirst);
  if (!key && controlSequence && isReply(parameters, final))
    return {at + 1, std::nullopt, false, TerminalReply{'[', std::string(in.substr(2, at - 1))}};
  return {at + 1, std::move(key)};
}

// An Esc before the sequence of a named key is Alt with that key, as some
// terminals send it; before anything else it is the Esc key.
Step decodeEscapeFirst(std::string_view in) {
  if (in.size() < 3) return {};
  if (in[2] == '[' || in[2] == 'O') {
    Step step = decodeSequence(in.substr(1), in[2] == '[', true);
    if (step.consumed == 0) return {};
    if (step.key) return {step.consumed + 1, std::move(step.key)};
  }
  return {1, keys::ordinary(keys::kEsc)};
}

// Esc and a character typed with Alt held. A character with no Alt key of
// its own (Space) is typed as it is.
Step decodeAlt(char character) {
  if (const std::optional<std::uint8_t> scanCode = keys::altScanCode(character)) return {2, keys::extended(*scanCode)};
  return {2, keys::ordinary(static_cast<std::uint8_t>(character))};
}

bool startsControlString(char introducer) { return introducer == ']' || introducer == 'P' || introducer == '_'; }

// A terminal set to 8-bit controls sends each introducer as one C1 byte: the
// character after Esc, moved up by 0x40. Such a byte never starts a UTF-8
// character, so where one starts it is a control. 0 for any other byte.
char sevenBitIntroducer(unsigned char byte) {
  switch (byte) {
    case 0x9B: return '[';  // CSI
    case 0x8F: return 'O';  // SS3
    case 0x9D: return ']';  // OSC
    case 0x90: return 'P';  // DCS
    case 0x9F: return '_';  // APC
    default: return 0;
  }
}

// The string terminator (ST) as one C1 byte.
constexpr char kEightBitTerminator = '\x9c';

// How a terminal's answers begin (Esc first): device attributes, window
// reports, the sixel graphic's size, the kitty query's answer, a control string.
constexpr std::string_view kReplyStarts[] = {"\x1b[?", "\x1b[>", "\x1b[4;", "\x1b[6;", "\x1b_G", "\x1bP"};

Step decodeUtf8(std::string_view in) {
  const utf8::Decoded decoded = utf8::decodeFirst(in);
  if (decoded.length == 0 || !decoded.codePoint) return {decoded.length, std::nullopt};
  const std::optional<std::uint8_t> code = cp437::typedCode(*decoded.codePoint);
  if (!code) return {decoded.length, std::nullopt};
  return {decoded.length, keys::ordinary(*code)};
}

Step decodeControl(unsigned char byte) {
  switch (byte) {
    case 0x00: return {1, keys::extended(3)};  // Ctrl+@, as the PC gives it
    case 0x08:
    case 0x7F: return {1, keys::ordinary(keys::kBackspace)};
    case 0x0A:
    case 0x0D: return {1, keys::ordinary(keys::kEnter)};
    default: return {1, keys::ordinary(byte)};
  }
}

}  // namespace

std::vector<std::string> KeyDecoder::feed(std::string_view bytes) {
  unfinished_.append(bytes);
  std::vector<std::string> out;
  std::string_view in = unfinished_;
  while (!in.empty()) {
    if (controlString_) {
      if (!readControlString(in)) break;
      continue;
    }
    const auto byte = static_cast<unsigned char>(in[0]);
    if (dropOverlongTail(byte)) {
      afterCarriageReturn_ = false;
      in.remove_prefix(1);
      continue;
    }
    if (const char introducer = sevenBitIntroducer(byte)) {
      if (startsControlString(introducer)) {
        controlString_ = TerminalReply{introducer, {}};
        stringEndsWithC1_ = true;
        afterCarriageReturn_ = false;
        in.remove_prefix(1);
        continue;
      }
      // Decoded as the Esc and the character it stands for.
      const std::size_t offset = static_cast<std::size_t>(in.data() - unfinished_.data());
      unfinished_.replace(offset, 1, std::string{kEscape, introducer});
      in = std::string_view(unfinished_).substr(offset);
      continue;
    }
    Step step;
    if (byte == kEscape) {
      if (in.size() == 1) break;
      const char next = in[1];
      if (next == '[' || next == 'O') {
        step = decodeSequence(in, next == '[', false);
      } else if (next == kEscape) {
        step = decodeEscapeFirst(in);
      } else if (startsControlString(next)) {
        controlString_ = TerminalReply{next, {}};
        stringEndsWithC1_ = false;
        step = {2, std::nullopt};
      } else if (next >= ' ' && next < 0x7F) {
        step = decodeAlt(next);
      } else {
        // Esc followed by a control or a non-ASCII byte is the Esc key, then that key.
        step = {1, keys::ordinary(keys::kEsc)};
      }
    } else if (byte >= 0x80) {
      step = decodeUtf8(in);
    } else if (byte < 0x20 || byte == 0x7F) {
      step = decodeControl(byte);
    } else {
      step = {1, keys::ordinary(byte)};
    }
    if (step.consumed == 0) break;
    const bool lineFeedAfterReturn = byte == 0x0A && afterCarriageReturn_;
    afterCarriageReturn_ = byte == 0x0D;
    if (step.key && !lineFeedAfterReturn) out.push_back(std::move(*step.key));
    if (step.reply) replies_.push_back(std::move(*step.reply));
    if (step.cutOff) {
      const std::string_view cut = in.substr(2, step.consumed - 2);
      const bool intermediates = std::any_of(cut.begin(), cut.end(), [](char c) { return c >= 0x20 && c <= 0x2F; });
      dropping_ = intermediates ? Dropping::Intermediates : Dropping::Parameters;
    }
    in.remove_prefix(step.consumed);
  }
  unfinished_ = std::string(in);
  return out;
}

bool KeyDecoder::readControlString(std::string_view& in) {
  std::string& body = controlString_->body;
  const bool bellEnds = controlString_->introducer == ']';
  for (std::size_t at = 0; at < in.size(); ++at) {
    const char byte = in[at];
    if ((byte == kBell && bellEnds) || (byte == kEightBitTerminator && stringEndsWithC1_)) {
      replies_.push_back(std::move(*controlString_));
      controlString_.reset();
      in.remove_prefix(at + 1);
      return true;
    }
    if (byte == kEscape) {
      if (at + 1 == in.size()) {
        in.remove_prefix(at);
        return false;
      }
      // "ESC \" ends the string; an Esc that starts anything else breaks it off.
      const bool terminated = in[at + 1] == '\\';
      if (terminated) replies_.push_back(std::move(*controlString_));
      controlString_.reset();
      in.remove_prefix(terminated ? at + 2 : at);
      return true;
    }
    if (body.size() == kLongestString) {
      controlString_.reset();
      in.remove_prefix(at);
      return true;
    }
    body += byte;
  }
  in.remove_prefix(in.size());
  return true;
}

std::vector<TerminalReply> KeyDecoder::takeReplies() { return std::exchange(replies_, {}); }

bool KeyDecoder::pending() const {
  return !unfinished_.empty() || dropping_ != Dropping::Nothing || controlString_.has_value();
}

bool KeyDecoder::pendingReply() const {
  if (controlString_) return true;
  if (unfinished_.empty()) return false;
  return std::any_of(std::begin(kReplyStarts), std::end(kReplyStarts), [&](std::string_view start) {
    const std::size_t common = std::min(start.size(), unfinished_.size());
    return unfinished_.compare(0, common, start, 0, common) == 0;
  });
}

// The bytes of a cut-off sequence go on as they would have in one piece:
// parameters until an intermediate, intermediates, then the final byte, which
// ends it. Any other byte ends it and counts on its own.
bool KeyDecoder::dropOverlongTail(unsigned char byte) {
  if (dropping_ == Dropping::Nothing) return false;
  const bool parameter = byte >= 0x30 && byte <= 0x3F;
  const bool intermediate = byte >= 0x20 && byte <= 0x2F;
  if (intermediate) dropping_ = Dropping::Intermediates;
  if (intermediate || (parameter && dropping_ == Dropping::Parameters)) return true;
  dropping_ = Dropping::Nothing;
  return byte >= 0x40 && byte <= 0x7E;
}

std::vector<std::string> KeyDecoder::flush() {
  std::vector<std::string> out;
  // An Esc before an unfinished sequence was the Esc key.
  if (unfinished_.starts_with("\x1b\x1b") && !controlString_) {
    out.push_back(keys::ordinary(keys::kEsc));
    unfinished_.erase(0, 1);
  }
  if (unfinished_ == "\x1b" && !controlString_) out.push_back(keys::ordinary(keys::kEsc));
  unfinished_.clear();
  controlString_.reset();
  dropping_ = Dropping::Nothing;
  return out;
}
