#pragma once

#include <string>
#include <string_view>

#include "screen/color.h"

// How many colours a terminal can show, decided from its TERM and COLORTERM.
enum class ColorDepth { Sixteen, Palette256, TrueColor };

ColorDepth colorDepthFor(std::string_view term, std::string_view colorTerm);

// The index in the 256-colour palette closest to `rgb`, from its colour cube
// and grey ramp (16-255; the first 16 are whatever the user configured).
int nearestOf256(Rgb rgb);

// The SGR parameters ("38;2;r;g;b", "38;5;n" or "31") that show the PC palette
// colour `index` (0-15) as the foreground or the background.
std::string colorParameters(ColorDepth depth, int index, bool background);
