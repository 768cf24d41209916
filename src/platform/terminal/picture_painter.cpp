#include "platform/terminal/picture_painter.h"

#include <algorithm>
#include <string_view>

#include "platform/cursor_shape.h"
#include "platform/terminal/kitty_graphics.h"
#include "platform/terminal/palette_png.h"
#include "platform/terminal/sixel_encoder.h"

namespace {

// The screen erased to black, so that any cells the picture leaves out are
// black as the picture's own margins are.
constexpr std::string_view kResetAndClear = "\x1b[0;40m\x1b[?25l\x1b[2J";
// Sixel display mode: a sixel graphic is drawn from the terminal's top left
// corner and never scrolls the screen.
constexpr std::string_view kSixelDisplayModeOn = "\x1b[?80h";
constexpr std::string_view kSixelDisplayModeOff = "\x1b[?80l";
constexpr int kSixelBandHeight = 6;

std::string moveTo(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }

}  // namespace

void PicturePainter::remember(const Frame& frame) {
  if (protocol_ == PictureProtocol::None) {
    cells_.remember(frame);
    return;
  }
  tracker_.show(frame);
  // What it changed is not drawn: the next picture is drawn whole.
  redrawAll_ = true;
}

PictureLayout PicturePainter::pictureFor(const Frame& frame, TerminalSize size, TerminalPixelSize cell) const {
  if (protocol_ == PictureProtocol::None || frame.mode == DisplayMode::Text) return {};
  if (!placementIn(size).fits || (drawsFromCorner(size) && !sixelDisplayMode_)) return {};
  return layoutFor(frame, size, cell);
}

bool PicturePainter::drawsFromCorner(TerminalSize size) const {
  return protocol_ == PictureProtocol::Sixel && size.rows <= placementIn(size).top + kRows;
}

PictureLayout PicturePainter::layoutFor(const Frame& frame, TerminalSize size, TerminalPixelSize cell) const {
  const PixelSize native{frame.width(), frame.height()};
  if (!drawsFromCorner(size) || !knownCell(cell)) return pictureLayoutFor(cell, native, largest_);
  const Placement placement = placementIn(size);
  // In sixel display mode xterm draws no band of six pixel rows that starts
  // below the top of the terminal's last row, so the picture ends above it.
  const int reach = (size.rows - 1) * cell.height + kSixelBandHeight;
  const TerminalPixelSize largest{largest_.width > 0 ? largest_.width : kLargestPictureSide_px,
                                  largest_.height > 0 ? std::min(largest_.height, reach) : reach};
  return pictureLayoutFor(cell, native, largest,
                          TerminalPixelSize{placement.left * cell.width, placement.top * cell.height});
}

std::string PicturePainter::paint(const Frame& frame, TerminalSize size, TerminalPixelSize cell) {
  if (protocol_ == PictureProtocol::None) return cells_.paint(frame, size);
  const PixelRect cursorBefore = cursorShape(tracker_.shown().view());
  const FrameChange change = tracker_.show(frame);
  if (!pictureFor(frame, size, cell).empty()) return paintPicture(size, cell, change, cursorBefore);
  if (!pictureShown_ && !redrawAll_) return cells_.paint(frame, size);
  // The cell painter's idea of the screen is out of date.
  std::string out = pictureShown_ ? removal() : std::string();
  pictureShown_ = false;
  redrawAll_ = false;
  cells_.remember(frame);
  return out + cells_.repaint(size);
}

std::string PicturePainter::repaint(TerminalSize size, TerminalPixelSize cell) {
  redrawAll_ = true;
  if (protocol_ == PictureProtocol::None || !tracker_.holdsFrame()) return cells_.repaint(size);
  return paint(tracker_.shown().view(), size, cell);
}

std::string PicturePainter::paintTooSmall(TerminalSize size) {
  std::string out = pictureShown_ ? removal() : std::string();
  pictureShown_ = false;
  redrawAll_ = true;
  return out + cells_.paintTooSmall(size);
}

std::string PicturePainter::removal() const {
  return protocol_ == PictureProtocol::Kitty ? kitty::deleteImage() : std::string();
}

// The whole picture where anything but the frame changed; otherwise the cells
// showing the pixels that changed, and where the cursor (drawn into the
// picture) stood and stands.
std::string PicturePainter::paintPicture(TerminalSize size, TerminalPixelSize cell, const FrameChange& change,
                                         PixelRect cursorBefore) {
  const Frame frame = tracker_.shown().view();
  const PictureLayout layout = layoutFor(frame, size, cell);
  const bool everything = redrawAll_ || !pictureShown_ || size != size_ || layout != layout_ || change.layout;
  CellRect cells = layout.cells;
  if (!everything) {
    const PixelRect cursor = change.cursor ? unite(cursorBefore, cursorShape(frame)) : PixelRect{};
    cells = cellsShowing(layout, unite(change.pixels, cursor), {frame.width(), frame.height()});
    if (cells.empty()) return {};
  }
  const IndexedImage image = terminalPictureOf(frame, layout);
  layout_ = layout;
  placement_ = placementIn(size);
  fromCorner_ = drawsFromCorner(size);
  std::string out = everything ? std::string(kResetAndClear) : std::string();
  out += picturePart(image, cells);
  redrawAll_ = false;
  pictureShown_ = true;
  size_ = size;
  return out;
}

// The bytes that draw `cells` of the image over the terminal's: a sixel
// graphic at their first cell, or from the terminal's corner where a graphic
// would reach its last row; for kitty the image sent whole, or the cells
// painted over the image, whichever takes fewer bytes (a part of less than a
// quarter of the picture always does, and the whole is not encoded for it).
std::string PicturePainter::picturePart(const IndexedImage& image, CellRect cells) const {
  const CellRect whole = layout_.cells;
  const IndexedImage part = cells == whole ? image : cropped(image, layout_, cells);
  const TerminalPixelSize cell = layout_.cell;
  if (protocol_ == PictureProtocol::Sixel && fromCorner_) {
    const TerminalPixelRect at =
        pixelsOfCells({placement_.top + cells.row, placement_.left + cells.column, 1, 1}, cell);
    return std::string(kSixelDisplayModeOn) + sixelOf(part, at.x, at.y) + std::string(kSixelDisplayModeOff);
  }
  if (protocol_ == PictureProtocol::Sixel)
    return moveTo(placement_.top + cells.row, placement_.left + cells.column) + sixelOf(part);
  auto sentWhole = [&] {
    return moveTo(placement_.top + whole.row, placement_.left + whole.column) +
           kitty::transmitAndPlace(palettePngOf(image), whole.columns, whole.rows);
  };
  if (cells == whole) return sentWhole();
  const TerminalPixelRect at = pixelsOfCells({cells.row - whole.row + 1, cells.column - whole.column + 1, 1, 1}, cell);
  std::string edit = kitty::editImage(palettePngOf(part), at.x, at.y);
  if (part.pixels.size() * 4 < image.pixels.size()) return edit;
  std::string full = sentWhole();
  return edit.size() <= full.size() ? edit : full;
}
