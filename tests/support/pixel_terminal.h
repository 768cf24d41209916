#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screen/color.h"

// What a terminal that shows pictures makes of the bytes written to it, in
// its own pixels: cursor moves (CSI row;column H), sixel graphics drawn at the
// cursor, or from the top left corner in sixel display mode (CSI ? 80 h), where
// a graphic never scrolls the screen, and the kitty graphics commands for one image (transmit and place,
// frame edits, delete). Text is not drawn; erasing the display erases the
// pictures, as xterm does. Anything else is skipped. A pixel no picture
// covers is `kUncovered`.
class PixelTerminal {
 public:
  static constexpr Rgb kUncovered{1, 2, 3};

  PixelTerminal(int columns, int rows, int cellWidth, int cellHeight);

  void write(std::string_view bytes);

  Rgb at(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }

  int sixelsDrawn() const { return sixels_; }
  // How often a sixel graphic reached the last row and scrolled the screen.
  int scrolls() const { return scrolls_; }
  int kittyCommands() const { return kittyCommands_; }

 private:
  void drawSixel(std::string_view body);
  void kittyCommand(std::string_view control, std::string_view payload);
  void drawKittyImage();

  int columns_, rows_, cellWidth_, cellHeight_, width_, height_;
  int row_ = 1;
  int column_ = 1;
  std::vector<Rgb> sixelLayer_;
  int sixels_ = 0;
  bool sixelDisplayMode_ = false;
  int scrolls_ = 0;
  int kittyCommands_ = 0;

  // The kitty image: its pixels, where it was placed and over how many cells.
  struct KittyImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    bool placed = false;
    int row = 1, column = 1, columns = 0, rows = 0;
  };
  KittyImage kitty_;
  std::string pendingKeys_;  // of a command sent in chunks
  std::string pendingPayload_;
};

// The colour a sixel colour register of this percentage shows.
std::uint8_t fromPercent(int percent);

// The RGB pixels of a PNG file's bytes; empty when they are not one.
struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};
DecodedPng decodePng(std::string_view bytes);

std::string fromBase64(std::string_view text);

// The sixel graphic of one DCS string, as registers and pixels.
struct DecodedSixel {
  int width = 0;  // as the raster attributes say
  int height = 0;
  std::map<int, Rgb> registers;  // as the terminal shows them
  std::vector<int> pixels;       // width * height register numbers, -1 where no sixel was drawn
  bool wellFormed = false;       // the introducer, the attributes and the terminator as expected
};
DecodedSixel decodeSixel(std::string_view dcs);
