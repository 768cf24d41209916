// Any frame the Screen can make, painted for terminals of any size the system
// may report, before and after a resize, in every colour depth and cell
// pattern: the bytes are well-formed UTF-8, painting what is shown already
// writes nothing, and a change of one cell writes only a little.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_bytes.h"
#include "platform/terminal/terminal_painter.h"

namespace {

bool isUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const std::uint8_t choice = in.next();
  const auto depth = static_cast<ColorDepth>(choice % 3);
  const CellPatterns patterns = (choice / 3) % 2 ? CellPatterns::HalfBlocks : CellPatterns::Braille;
  const auto mode = static_cast<DisplayMode>((choice / 6) % 3);
  const TerminalSize terminal{in.next16(), in.next16()};

  std::vector<Cell> cells(kRows * kColumns);
  for (Cell& cell : cells) {
    cell.code = in.next();
    const std::uint8_t colors = in.next();
    cell.foreground = colors & 15;
    cell.background = (colors >> 4) & 7;
  }
  Frame frame;
  frame.mode = mode;
  frame.cells = cells.data();
  frame.cursor = {1 + in.next() % kRows, 1 + in.next() % kColumns, (in.next() & 1) != 0, (in.next() & 1) != 0};
  std::vector<std::uint8_t> pixels;
  if (mode != DisplayMode::Text) {
    // Runs of one colour, as figures are drawn.
    pixels.resize(static_cast<std::size_t>(frame.width() * frame.height()));
    for (std::size_t i = 0; i < pixels.size();) {
      const std::uint8_t run = in.next();
      const std::uint8_t color = mode == DisplayMode::Cga ? (run & 1 ? 15 : 0) : run & 15;
      for (std::size_t end = std::min(pixels.size(), i + 1 + (run >> 1) * 8); i < end; ++i) pixels[i] = color;
    }
    frame.pixels = pixels.data();
  }

  // As the terminal backend uses it: frames are painted while the terminal is
  // large enough and kept otherwise; a resize repaints or asks for room.
  TerminalPainter painter(depth, patterns);
  auto show = [&](TerminalSize now, bool changed) {
    if (!placementIn(now).fits) {
      painter.remember(frame);
      return;
    }
    const std::string out = painter.paint(frame, now);
    require(isUtf8(out) && (!changed || !out.empty()));
    require(painter.paint(frame, now).empty());
  };
  auto resize = [&](TerminalSize now) {
    const std::string out = placementIn(now).fits ? painter.repaint(now) : painter.paintTooSmall(now);
    require(!out.empty() && isUtf8(out));
    if (placementIn(now).fits) require(painter.paint(frame, now).empty());
  };

  if (!placementIn(terminal).fits) resize(terminal);
  show(terminal, true);
  cells[static_cast<std::size_t>(in.next16() % (kRows * kColumns))].code ^= 1;
  if (placementIn(terminal).fits) {
    const std::string change = painter.paint(frame, terminal);
    // In a graphics mode the cell may go on showing the same pixels.
    require(isUtf8(change) && change.size() <= 128 && (mode != DisplayMode::Text || !change.empty()));
  } else {
    painter.remember(frame);
  }
  resize({in.next16(), in.next16()});
  return 0;
}
