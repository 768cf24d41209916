#include "platform/terminal/picture_painter.h"

#include <string_view>

#include "platform/terminal/kitty_graphics.h"
#include "platform/terminal/png_encoder.h"
#include "platform/terminal/sixel_encoder.h"

namespace {

constexpr std::string_view kResetAndClear = "\x1b[0m\x1b[?25l\x1b[2J";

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

bool PicturePainter::showsPicture(DisplayMode mode, TerminalSize size, CellSize cell) const {
  if (protocol_ == PictureProtocol::None || mode == DisplayMode::Text || !cell.known()) return false;
  const Placement placement = placementIn(size);
  if (!placement.fits) return false;
  if (protocol_ != PictureProtocol::Sixel) return true;
  const bool withinLimit = !sixelLimit_.known() || (kColumns * static_cast<long long>(cell.width) <= sixelLimit_.width &&
                                                    kRows * static_cast<long long>(cell.height) <= sixelLimit_.height);
  return withinLimit && size.rows > placement.top + kRows;
}

std::string PicturePainter::paint(const Frame& frame, TerminalSize size, CellSize cell) {
  if (protocol_ == PictureProtocol::None) return cells_.paint(frame, size);
  const bool changed = !kept_ || kept_->changeTo(frame).any();
  remember(frame);
  if (showsPicture(frame.mode, size, cell)) return paintPicture(size, cell, changed);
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
  const PictureLayout layout = pictureLayoutFor(cell, frame.width, frame.height);
  const bool everything = redrawAll_ || !pictureShown_ || size != size_ || layout != layout_;
  if (!everything && !changed) return {};
  IndexedImage image = terminalPictureOf(frame, layout);
  layout_ = layout;
  placement_ = placementIn(size);
  std::string out;
  if (everything) {
    out = std::string(kResetAndClear) + picturePart(image, {1, 1, kRows, kColumns});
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
// graphic at their first cell; for kitty the image sent whole, or the cells
// painted over the image, whichever takes fewer bytes (a part of less than a
// quarter of the picture always does, and the whole is not encoded for it).
std::string PicturePainter::picturePart(const IndexedImage& image, CellRect cells) const {
  const CellRect whole{1, 1, kRows, kColumns};
  const IndexedImage part = cells == whole ? image : cropped(image, layout_, cells);
  if (protocol_ == PictureProtocol::Sixel)
    return moveTo(placement_.top + cells.top, placement_.left + cells.left) + sixelOf(part);
  auto sentWhole = [&] {
    return moveTo(placement_.top + 1, placement_.left + 1) + kitty::transmitAndPlace(pngOf(image), kColumns, kRows);
  };
  if (cells == whole) return sentWhole();
  std::string edit = kitty::editImage(pngOf(part), (cells.left - 1) * layout_.cell.width,
                                      (cells.top - 1) * layout_.cell.height);
  if (part.pixels.size() * 4 < image.pixels.size()) return edit;
  std::string full = sentWhole();
  return edit.size() <= full.size() ? edit : full;
}
