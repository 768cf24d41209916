#pragma once

// The midpoint circle of radius `radius` pixels, traced by octants with the
// decision value starting at 1 - radius: visit(x, y) is called for each of its
// points as an offset from the centre, y growing upward. A point on an octant
// boundary may be visited more than once.
template <typename Visit>
void traceCircle(int radius, Visit&& visit) {
  int x = 0;
  int y = radius;
  int decision = 1 - radius;
  while (x <= y) {
    visit(x, y);
    visit(y, x);
    visit(-x, y);
    visit(-y, x);
    visit(x, -y);
    visit(y, -x);
    visit(-x, -y);
    visit(-y, -x);
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

// The aspect of an ellipse as the fraction numerator/256 of one half-axis: the
// vertical one for an aspect up to 1, the horizontal one above 1.
struct CircleAspect {
  int numerator = 256;
  bool squeezesVertical = true;

  // Offsets along the squeezed half-axis become (offset * numerator + 128) div 256.
  int squeeze(int offset) const {
    const int size = (offset < 0 ? -offset : offset) * numerator + 128;
    return offset < 0 ? -(size / 256) : size / 256;
  }
  int horizontal(int offset) const { return squeezesVertical ? offset : squeeze(offset); }
  int vertical(int offset) const { return squeezesVertical ? squeeze(offset) : offset; }
};
