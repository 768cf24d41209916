/*
 * Interprets terminal output just far enough to know the colour of each pixel. write splits the
 * bytes into escape sequences, follows the cursor and hands graphics to drawSixel or kittyCommand,
 * which decode them and store them in two separate layers. at() reads those back, with the kitty
 * image in front of the sixel layer. A single escape sequence must arrive whole in one write,
 * while a kitty transmission may span several commands and is gathered in the pending members
 * until its last chunk.
 */
#include "support/pixel_terminal.h"

#include <png.h>

#include <cstdlib>

namespace {

// The numbers of "12;3;45" (an empty one is 0).
std::vector<int> numbersOf(std::string_view text) {
  // Starting with one 0 means the result is never empty, so callers may read numbers[0]. "12;;5"
  // gives 12, 0, 5, and other characters are skipped, so "?80" gives 80.
  std::vector<int> numbers{0};
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

// The keys of a kitty command, "a=T,f=100,..."; a key given twice counts once.
std::map<char, std::string> keysOf(std::string_view control) {
  std::map<char, std::string> keys;
  std::size_t at = 0;
  while (at < control.size()) {
    std::size_t end = control.find(',', at);
    if (end == std::string_view::npos) end = control.size();
    const std::string_view pair = control.substr(at, end - at);
    // "f=100" is stored under 'f' as "100"; a piece without a one-character key and '=' is
    // dropped.
    if (pair.size() >= 2 && pair[1] == '=') keys[pair[0]] = std::string(pair.substr(2));
    at = end + 1;
  }
  return keys;
}

int numberOr(const std::map<char, std::string>& keys, char key, int otherwise) {
  const auto found = keys.find(key);
  // A key that is present but holds no number gives 0, not `otherwise`.
  return found == keys.end() ? otherwise : std::atoi(found->second.c_str());
}

}  // namespace

// Adding 50 rounds to the nearest value: 50 percent gives (12750 + 50) / 100 = 128.
std::uint8_t fromPercent(int percent) { return static_cast<std::uint8_t>((percent * 255 + 50) / 100); }

PixelTerminal::PixelTerminal(int columns, int rows, int cellWidth, int cellHeight)
    : columns_(columns),
      rows_(rows),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      width_(columns * cellWidth),
      height_(rows * cellHeight),
      sixelLayer_(static_cast<std::size_t>(width_) * height_, kUncovered) {}

void PixelTerminal::write(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Plain text is passed over without moving the cursor, so a graphic lands where the last CSI H
    // put it.
    if (bytes[at] != '\x1b' || at + 1 >= bytes.size()) {
      ++at;
      continue;
    }
    const char kind = bytes[at + 1];
    if (kind == '[') {
      // The first byte from 0x40 to 0x7E ends the sequence and names its function; what comes
      // before are its parameters.
      std::size_t end = at + 2;
      while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
      if (end >= bytes.size()) return;
      const std::string_view parameters = bytes.substr(at + 2, end - at - 2);
      const std::vector<int> numbers = numbersOf(parameters);
      if (bytes[end] == 'H' && parameters.find('?') == std::string_view::npos) {
        // Positions count from 1, and a missing or zero number means 1, so a bare CSI H goes to
        // the top left.
        row_ = std::max(1, numbers[0]);
        column_ = numbers.size() > 1 ? std::max(1, numbers[1]) : 1;
      }
      if (bytes[end] == 'J' && numbers[0] == 2) std::fill(sixelLayer_.begin(), sixelLayer_.end(), kUncovered);
      if ((bytes[end] == 'h' || bytes[end] == 'l') && parameters == "?80") sixelDisplayMode_ = bytes[end] == 'h';
      at = end + 1;
    } else if (kind == 'P' || kind == '_') {
      const std::size_t end = bytes.find("\x1b\\", at);
      if (end == std::string_view::npos) return;
      const std::string_view body = bytes.substr(at + 2, end - at - 2);
      if (kind == 'P') {
        // decodeSixel checks the introducer and the terminator itself, so it gets the whole string
        // and not just the body.
        drawSixel(bytes.substr(at, end + 2 - at));
      } else if (!body.empty() && body[0] == 'G') {
        const std::size_t semicolon = body.find(';');
        // Without a semicolon the length becomes huge and substr cuts it to the rest of the body,
        // so all of it is control data.
        kittyCommand(body.substr(1, semicolon - 1),
                     semicolon == std::string_view::npos ? std::string_view{} : body.substr(semicolon + 1));
      }
      at = end + 2;
    } else {
      at += 2;
    }
  }
}

void PixelTerminal::drawSixel(std::string_view dcs) {
  const DecodedSixel sixel = decodeSixel(dcs);
  // A malformed graphic changes nothing, so sixels_ counts only those that decoded fully.
  if (!sixel.wellFormed) return;
  ++sixels_;
  // Outside display mode the graphic hangs from the cursor's cell. With 25 rows of 16 pixels it
  // may reach down to 384 before it counts as a scroll.
  const int left = sixelDisplayMode_ ? 0 : (column_ - 1) * cellWidth_;
  const int top = sixelDisplayMode_ ? 0 : (row_ - 1) * cellHeight_;
  // The text cursor goes to the row below the graphic, scrolling the screen
  // where there is none.
  if (!sixelDisplayMode_ && top + sixel.height > (rows_ - 1) * cellHeight_) ++scrolls_;
  for (int y = 0; y < sixel.height; ++y)
    for (int x = 0; x < sixel.width; ++x) {
      const int reg = sixel.pixels[static_cast<std::size_t>(y) * sixel.width + x];
      // Undrawn pixels leave what the layer held before, and parts beyond the right or bottom edge
      // are cut off.
      if (reg < 0 || left + x >= width_ || top + y >= height_) continue;
      // Colours are looked up once the whole graphic is decoded, so a register defined twice shows
      // its last colour throughout. The lookup finds an entry because decodeSixel refuses data in
      // an undefined register.
      sixelLayer_[static_cast<std::size_t>(top + y) * width_ + left + x] = sixel.registers.at(reg);
    }
}

void PixelTerminal::kittyCommand(std::string_view control, std::string_view payload) {
  ++kittyCommands_;
  // A transmission keeps the keys of its first chunk; a frame takes those of
  // its last, as kitty does.
  const std::map<char, std::string> chunkKeys = keysOf(control);
  // Empty pending keys mark the start of a new transmission; later chunks add only their payload.
  if (pendingKeys_.empty()) pendingKeys_ = std::string(control);
  pendingPayload_ += payload;
  // m=1 announces another chunk, so nothing is decoded until one comes without it.
  if (numberOr(chunkKeys, 'm', 0) == 1) return;
  std::map<char, std::string> keys = keysOf(pendingKeys_);
  if (keys.count('a') && keys['a'] == "f") keys = chunkKeys;
  // A command without an action counts as "t", which neither places an image nor edits one.
  const std::string action = keys.count('a') ? keys['a'] : "t";
  const std::string data = fromBase64(pendingPayload_);
  // Cleared before acting on the command, so that no way out of this function leaves old chunks to
  // mix with the next command.
  pendingKeys_.clear();
  pendingPayload_.clear();
  if (action == "d") {
    kitty_ = {};
    return;
  }
  const DecodedPng png = decodePng(data);
  if (action == "T") {
    // The image is placed at the current cursor; c and r give the cells it is stretched over.
    kitty_ = {png.width, png.height, png.pixels, true, row_, column_, numberOr(keys, 'c', 0), numberOr(keys, 'r', 0)};
  } else if (action == "f" && numberOr(keys, 'r', 0) == 1) {
    // x and y are the edit's top left corner within the image. The edit is clipped to the image's
    // size, so with no image present nothing is written.
    const int left = numberOr(keys, 'x', 0);
    const int top = numberOr(keys, 'y', 0);
    for (int y = 0; y < png.height; ++y)
      for (int x = 0; x < png.width; ++x)
        if (left + x < kitty_.width && top + y < kitty_.height)
          kitty_.pixels[static_cast<std::size_t>(top + y) * kitty_.width + left + x] =
              png.pixels[static_cast<std::size_t>(y) * png.width + x];
  }
}

Rgb PixelTerminal::at(int x, int y) const {
  if (kitty_.placed && kitty_.width > 0) {
    const int left = (kitty_.column - 1) * cellWidth_;
    const int top = (kitty_.row - 1) * cellHeight_;
    const int boxWidth = kitty_.columns * cellWidth_;
    const int boxHeight = kitty_.rows * cellHeight_;
    // When c or r was not given the box is empty and this test fails, which also keeps the
    // divisions below from dividing by zero.
    if (x >= left && y >= top && x < left + boxWidth && y < top + boxHeight) {
      // Scales back to an image pixel: 5 pixels into a box 640 wide, an image 320 wide gives 5 *
      // 320 / 640 = 2.
      const int ix = (x - left) * kitty_.width / boxWidth;
      const int iy = (y - top) * kitty_.height / boxHeight;
      return kitty_.pixels[static_cast<std::size_t>(iy) * kitty_.width + ix];
    }
  }
  return sixelLayer_[static_cast<std::size_t>(y) * width_ + x];
}

DecodedPng decodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_RGB;
  DecodedPng decoded{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  decoded.pixels.resize(static_cast<std::size_t>(decoded.width) * decoded.height);
  // libpng writes straight into the vector, which needs Rgb to be three bytes in red, green, blue
  // order. A stride of 0 means rows without padding.
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) return {};
  return decoded;
}

std::string fromBase64(std::string_view text) {
  std::string out;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '+')
      value = 62;
    else if (c == '/')
      value = 63;
    else
      continue;
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    // A byte comes out as soon as 8 bits are there. "TQ==" gathers 12 bits, gives "M" and drops
    // the last 4; the '=' signs were skipped above.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return out;
}

DecodedSixel decodeSixel(std::string_view dcs) {
  DecodedSixel sixel;
  if (dcs.substr(0, 2) != "\x1bP" || dcs.size() < 4 || dcs.substr(dcs.size() - 2) != "\x1b\\") return sixel;
  const std::size_t q = dcs.find('q');
  if (q == std::string_view::npos) return sixel;
  std::string_view body = dcs.substr(q + 1, dcs.size() - 2 - (q + 1));
  if (body.empty() || body[0] != '"') return sixel;
  std::size_t at = 1;
  while (at < body.size() && ((body[at] >= '0' && body[at] <= '9') || body[at] == ';')) ++at;
  const std::vector<int> raster = numbersOf(body.substr(1, at - 1));
  // Only four attributes with a 1:1 pixel shape are accepted, since width and height are then
  // plain pixel counts.
  if (raster.size() != 4 || raster[0] != 1 || raster[1] != 1) return sixel;
  sixel.width = raster[2];
  sixel.height = raster[3];
  sixel.pixels.assign(static_cast<std::size_t>(sixel.width) * sixel.height, -1);
  // `top` is the first row of the current band; a band is six pixels high.
  int x = 0, top = 0, reg = 0;
  while (at < body.size()) {
    const char c = body[at];
    auto numberRun = [&] {
      // Steps over the introducing character and leaves `at` on the first byte after the numbers,
      // so callers must not advance again.
      const std::size_t from = ++at;
      while (at < body.size() && ((body[at] >= '0' && body[at] <= '9') || body[at] == ';')) ++at;
      return numbersOf(body.substr(from, at - from));
    };
    if (c == '#') {
      const std::vector<int> n = numberRun();
      reg = n[0];
      // "#3" selects register 3, while "#3;2;100;0;0" also defines it, as full red in percent.
      if (n.size() == 5 && n[1] == 2) sixel.registers[reg] = {fromPercent(n[2]), fromPercent(n[3]), fromPercent(n[4])};
      if (n.size() != 1 && n.size() != 5) return sixel;
      continue;
    }
    int count = 1;
    if (c == '!') {
      // "!12~" draws the sixel '~' 12 times: the count is kept and the data character is read
      // below.
      count = numberRun()[0];
      if (at >= body.size()) return sixel;
    } else if (c == '$') {
      // Back to the left edge of the same band, so another register can add its pixels there.
      x = 0;
      ++at;
      continue;
    } else if (c == '-') {
      x = 0;
      top += 6;
      ++at;
      continue;
    }
    const char data = body[at++];
    if (data < '?' || data > '~' || !sixel.registers.count(reg)) return sixel;
    for (int i = 0; i < count; ++i, ++x)
      for (int bit = 0; bit < 6; ++bit)
        if (((data - '?') >> bit) & 1) {
          // Only set bits are checked, so the last band may stick out: at height 8 the second band
          // may use just its upper two bits.
          if (x >= sixel.width || top + bit >= sixel.height) return sixel;
          sixel.pixels[static_cast<std::size_t>(top + bit) * sixel.width + x] = reg;
        }
  }
  // Reached only when the whole body was read; the earlier returns leave the flag false even if
  // some pixels are filled in.
  sixel.wellFormed = true;
  return sixel;
}
