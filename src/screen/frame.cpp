#include "screen/frame.h"

#include "screen/font.h"

Frame frameOfMode(DisplayMode mode) {
  Frame frame;
  frame.mode = mode;
  switch (mode) {
    case DisplayMode::Text:
      frame.font = &textModeFont();
      break;
    case DisplayMode::Cga:
      frame.width = 640;
      frame.height = 200;
      frame.font = &cgaFont();
      break;
    case DisplayMode::Ega:
      frame.width = 640;
      frame.height = 350;
      frame.font = &egaFont();
      break;
  }
  return frame;
}
