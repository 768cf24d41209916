// Any graphics frame the Screen can make, shown as a picture (sixel or kitty)
// on terminals of any size, cells of any size the system or a reply may claim
// and any largest picture the terminal may say it takes,
// before and after a resize and a change of one pixel: painting what is shown
// already writes nothing, a change of one pixel writes one rectangle of cells
// at most, and a terminal where no picture can stand gets none.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_bytes.h"
#include "platform/terminal/picture_painter.h"

namespace {

std::size_t pictures(const std::string& bytes) {
  std::size_t count = 0;
  for (std::string_view start : {"\x1bP", "\x1b_Ga=T", "\x1b_Ga=f"})
    for (std::size_t at = bytes.find(start); at != std::string::npos; at = bytes.find(start, at + 1)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const std::uint8_t choice = in.next();
  const auto protocol = static_cast<PictureProtocol>(choice % 3);
  const DisplayMode mode = (choice / 3) % 2 ? DisplayMode::Cga : DisplayMode::Ega;
  const TerminalSize terminal{in.next16() % 300, in.next16() % 100};
  // Cells as large as a HiDPI terminal's, or 0 where the size is unknown; or
  // any size at all, as a reply may claim.
  const bool claimed = (in.next() & 1) != 0;
  const TerminalPixelSize cell =
      claimed ? TerminalPixelSize{in.next16(), in.next16()} : TerminalPixelSize{in.next() % 40, in.next() % 80};
  const TerminalPixelSize largest{in.next16() % 2048, in.next16() % 2048};

  KeptFrame frame(mode);
  for (Cell& c : frame.cells) c.code = in.next();
  frame.cursor = {1 + in.next() % kRows, 1 + in.next() % kColumns, (in.next() & 1) != 0, (in.next() & 1) != 0};
  // Runs of one colour, as figures are drawn.
  for (std::size_t i = 0; i < frame.pixels.size();) {
    const std::uint8_t run = in.next();
    const std::uint8_t color = mode == DisplayMode::Cga ? (run & 1 ? 15 : 0) : run & 15;
    for (std::size_t end = std::min(frame.pixels.size(), i + 1 + (run >> 1) * 64); i < end; ++i)
      frame.pixels[i] = color;
  }

  PicturePainter painter(protocol, ColorDepth::TrueColor, CellPatterns::Braille, {largest.width, largest.height});
  const bool sixelDisplayMode = (choice / 6) % 2 != 0;
  painter.setSixelDisplayMode(sixelDisplayMode);
  const bool fits = placementIn(terminal).fits;
  auto show = [&](TerminalSize now) {
    if (!placementIn(now).fits) {
      painter.remember(frame.view());
      return std::string();
    }
    std::string out = painter.paint(frame.view(), now, cell);
    require(painter.paint(frame.view(), now, cell).empty());
    return out;
  };

  const std::string first = fits ? show(terminal) : painter.paintTooSmall(terminal);
  // A sixel graphic with no row below it is drawn from the terminal's corner
  // where the terminal can, the limit counting the cells before it too.
  const bool fromCorner = protocol == PictureProtocol::Sixel && terminal.rows <= placementIn(terminal).top + kRows;
  const TerminalPixelSize limit = protocol == PictureProtocol::Sixel ? largest : TerminalPixelSize{};
  const bool mayShow = protocol != PictureProtocol::None && fits && (!fromCorner || sixelDisplayMode) &&
                       !pictureLayoutFor(cell, {frame.width(), frame.height()}, limit).empty();
  if (fromCorner) {
    require(pictures(first) <= (mayShow ? 1u : 0u));
  } else {
    require(pictures(first) == (mayShow ? 1u : 0u));
  }

  const int x = in.next16() % frame.width();
  const int y = in.next16() % frame.height();
  frame.pixel(x, y) = mode == DisplayMode::Cga ? 15 - frame.pixel(x, y) : (frame.pixel(x, y) + 1) & 15;
  require(pictures(show(terminal)) <= 1);

  const TerminalSize resized{in.next16() % 300, in.next16() % 100};
  const std::string again = placementIn(resized).fits ? painter.repaint(resized, cell) : painter.paintTooSmall(resized);
  require(!again.empty());
  if (protocol == PictureProtocol::None) require(pictures(again) == 0);
  return 0;
}
