#pragma once

#include <string>
#include <string_view>

#include "screen/color.h"

struct VTerm;
struct VTermScreen;

// A terminal emulator in memory: bytes written to it change its cells, colours
// and cursor as a real terminal's would. Rows and columns count from 1.
class VirtualTerminal {
 public:
  VirtualTerminal(int columns, int rows);
  ~VirtualTerminal();
  VirtualTerminal(const VirtualTerminal&) = delete;
  VirtualTerminal& operator=(const VirtualTerminal&) = delete;

  void write(std::string_view bytes);

  struct Shown {
    char32_t glyph;
    Rgb foreground;
    Rgb background;
    int foregroundIndex;  // the palette index, or -1 for a direct colour
    int backgroundIndex;
  };
  Shown at(int row, int column) const;
  std::string rowText(int row) const;  // UTF-8, without trailing blanks

  int cursorRow() const;
  int cursorColumn() const;
  bool cursorVisible() const { return cursorVisible_; }
  int cursorShape() const { return cursorShape_; }  // VTERM_PROP_CURSORSHAPE_*
  bool onAlternateScreen() const { return alternateScreen_; }

 private:
  static int onTermProp(int prop, void* value, void* user);

  VTerm* vterm_;
  VTermScreen* screen_;
  bool cursorVisible_ = true;
  int cursorShape_ = 1;
  bool alternateScreen_ = false;
};
