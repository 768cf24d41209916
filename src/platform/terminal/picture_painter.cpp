#include "platform/terminal/picture_painter.h"

#include <algorithm>
#include <string_view>

#include "platform/terminal/kitty_graphics.h"
#include "platform/terminal/palette_png.h"
#include "platform/terminal/sixel_encoder.h"

namespace {

constexpr std::string_view kResetAndClear = "\x1b[0m\x1b[?25l\x1b[2J";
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
  } else if (kept_) {
    kept_->keep(frame);
  } else {
    kept_.emplace(frame);
  }
}

bool PicturePainter::showsPicture(const Frame& frame, TerminalSize size, CellSize cell) const {
  if (protocol_ == PictureProtocol::None || frame.mode == DisplayMode::Text) return false;
  const Placement placement = placementIn(size);
  return placement.fits && !layoutFor(frame, size, cell).empty();
}

bool PicturePainter::drawsFromCorner(TerminalSize size) const {
  return protocol_ == PictureProtocol::Sixel && size.rows <= placementIn(size).top + kRows;
}

PictureLayout PicturePainter::layoutFor(const Frame& frame, TerminalSize size, CellSize cell) const {
  if (!drawsFromCorner(size) || !cell.known()) return pictureLayoutFor(cell, frame.width, frame.height, largest_);
  const Placement placement = placementIn(size);
  // In sixel display mode xterm draws no band of six pixel rows that starts
  // below the top of the terminal's last row, so the picture ends above it.
  const int reach = (size.rows - 1) * cell.height + kSixelBandHeight;
  const PixelSize largest{largest_.width > 0 ? largest_.width : kLargestPicture_px,
                          largest_.height > 0 ? std::min(largest_.height, reach) : reach};
  return pictureLayoutFor(cell, frame.width, frame.height, largest,
                          PixelSize{placement.left * cell.width, placement.top * cell.height});
}

std::string PicturePainter::paint(const Frame& frame, TerminalSize size, CellSize cell) {
  if (protocol_ == PictureProtocol::None) return cells_.paint(frame, size);
  const bool changed = !kept_ || kept_->changeTo(frame).any();
  remember(frame);
  if (showsPicture(frame, size, cell)) return paintPicture(size, cell, changed);
  if (!pictureShown_ && !redrawAll_) return cells_.paint(frame, size);
  // The cell painter's idea of the screen is out of date.
  std::string out = pictureShown_ ? removal() : std::string();
  pictureShown_ = false;
  redrawAll_ = false;
  cells_.remember(frame);
  return out + cells_.repaint(size);
}

std::string PicturePainter::repaint(TerminalSize size, CellSize cell) {
  redrawAll_ = true;
  if (protocol_ == PictureProtocol::None || !kept_) return cells_.repaint(size);
  return paint(kept_->view(), size, cell);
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

std::string PicturePainter::paintPicture(TerminalSize size, CellSize cell, bool changed) {
  const Frame frame = kept_->view();
  const PictureLayout layout = layoutFor(frame, size, cell);
  const bool everything = redrawAll_ || !pictureShown_ || size != size_ || layout != layout_;
  if (!everything && !changed) return {};
  IndexedImage image = terminalPictureOf(frame, layout);
  layout_ = layout;
  placement_ = placementIn(size);
  fromCorner_ = drawsFromCorner(size);
  std::string out;
  if (everything) {
    out = std::string(kResetAndClear) + picturePart(image, layout.cells);
  } else {
    const CellRect changed = changedCells(shown_, image, layout);
    if (changed.empty()) return {};
    out = picturePart(image, changed);
  }
  redrawAll_ = false;
  pictureShown_ = true;
  size_ = size;
  shown_ = std::move(image);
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
  if (protocol_ == PictureProtocol::Sixel && fromCorner_) {
    const int left = (placement_.left + cells.left - 1) * layout_.cell.width;
    const int top = (placement_.top + cells.top - 1) * layout_.cell.height;
    return std::string(kSixelDisplayModeOn) + sixelOf(part, left, top) + std::string(kSixelDisplayModeOff);
  }
  if (protocol_ == PictureProtocol::Sixel)
    return moveTo(placement_.top + cells.top, placement_.left + cells.left) + sixelOf(part);
  auto sentWhole = [&] {
    return moveTo(placement_.top + whole.top, placement_.left + whole.left) +
           kitty::transmitAndPlace(palettePngOf(image), whole.right - whole.left + 1, whole.bottom - whole.top + 1);
  };
  if (cells == whole) return sentWhole();
  std::string edit = kitty::editImage(palettePngOf(part), (cells.left - whole.left) * layout_.cell.width,
                                      (cells.top - whole.top) * layout_.cell.height);
  if (part.pixels.size() * 4 < image.pixels.size()) return edit;
  std::string full = sentWhole();
  return edit.size() <= full.size() ? edit : full;
}
