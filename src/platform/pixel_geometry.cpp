/*
 * Fits the largest centred 4:3 area by cross-multiplying: 1000 x 600 compares 3000 with 2400, so
 * the height decides and gives 800 x 600 at x = 100.
 */
#include "platform/pixel_geometry.h"

PixelRect fourByThreeIn(PixelSize size) {
  PixelRect area;
  if (size.width * 3 >= size.height * 4) {
    area.height = size.height;
    area.width = size.height * 4 / 3;
  } else {
    area.width = size.width;
    area.height = size.width * 3 / 4;
  }
  area.x = (size.width - area.width) / 2;
  area.y = (size.height - area.height) / 2;
  return area;
}
