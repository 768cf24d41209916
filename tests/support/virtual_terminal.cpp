/*
 * Replays terminal output through libvterm and lets tests read the resulting screen. Bytes enter
 * through write, which updates libvterm's cells and, through onTermProp, the cursor and alternate
 * screen fields kept here. Rows and columns count from 1 here and from 0 in libvterm, so each
 * crossing shifts them by one.
 */
#include "support/virtual_terminal.h"

#include <vterm.h>

#include "screen/cp437.h"

namespace {

// The colour is taken by value because the conversion overwrites it in place; the caller's cell
// keeps its palette index for indexOf.
Rgb rgbOf(const VTermScreen* screen, VTermColor color) {
  vterm_screen_convert_color_to_rgb(screen, &color);
  return {color.rgb.red, color.rgb.green, color.rgb.blue};
}

int indexOf(const VTermColor& color) { return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : -1; }

}  // namespace

VirtualTerminal::VirtualTerminal(int columns, int rows) : vterm_(vterm_new(rows, columns)) {
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps the pointer rather than a copy, so the table must outlive each terminal; `this`
  // comes back as `user`.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      return onTermProp(static_cast<int>(prop), value, user);
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  // The reset comes after the callbacks are set, so that onTermProp hears the initial properties
  // it announces.
  vterm_screen_reset(screen_, 1);
}

VirtualTerminal::~VirtualTerminal() { vterm_free(vterm_); }

int VirtualTerminal::onTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<VirtualTerminal*>(user);
  const auto* v = static_cast<const VTermValue*>(value);
  switch (static_cast<VTermProp>(prop)) {
    case VTERM_PROP_CURSORVISIBLE: self->cursorVisible_ = v->boolean; break;
    case VTERM_PROP_CURSORSHAPE: self->cursorShape_ = v->number; break;
    case VTERM_PROP_ALTSCREEN: self->alternateScreen_ = v->boolean; break;
    default: break;
  }
  return 1;
}

void VirtualTerminal::write(std::string_view bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }

VirtualTerminal::Shown VirtualTerminal::at(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  // A cell never written holds 0 and is read as a blank, which lets rowText trim it.
  const char32_t glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  return {glyph, rgbOf(screen_, cell.fg), rgbOf(screen_, cell.bg), indexOf(cell.fg), indexOf(cell.bg)};
}

std::string VirtualTerminal::rowText(int row) const {
  int rows = 0, columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  std::string text;
  for (int column = 1; column <= columns; ++column) cp437::appendUtf8(text, at(row, column).glyph);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int VirtualTerminal::cursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.row + 1;
}

int VirtualTerminal::cursorColumn() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.col + 1;
}
