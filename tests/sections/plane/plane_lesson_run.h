#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/headless/snapshot.h"
#include "screen/graphics_canvas.h"

// One wait for a key during the plane geometry lesson: what the screen showed
// and the viewport then in force (the whole screen in the text mode).
struct LessonWait {
  Snapshot screen;
  Viewport viewport;
};

// The waits before the plotter, in order: pages 1-3, the five steps of
// page 4, pages 5-12, then the plotter's first prompt.
enum LessonStop : std::size_t {
  kPage1, kPage2, kPage3,
  kStepA, kStepB, kStepC, kStepD, kStepE,
  kPage5, kPage6, kPage7, kPage8, kPage9, kPage10, kPage11, kPage12,
  kFirstPrompt,
};

// Leaves the plotter and the page after it.
inline const std::string kLeavePlotter = "q Enter a";

// Runs the whole lesson: a key for each page, `adapterKey` at the adapter
// prompt, then `plotterKeys`, which must leave the plotter and the last page:
// the lesson must end by itself once the keys are used up.
std::vector<LessonWait> runPlaneLesson(const std::string& adapterKey, const std::string& plotterKeys = kLeavePlotter);

// The lit pixels that are not part of printed text: those in cells that hold
// a blank.
struct Pixel {
  int x, y;
  friend bool operator==(Pixel, Pixel) = default;
};
std::vector<Pixel> figurePixels(const Snapshot& screen);

// Where the world point (x, y) of the lesson's window (-100, -100)-(100, 100)
// lands on `viewport`.
Pixel pixelOf(const Viewport& viewport, double x, double y);

// Whether a figure pixel lies within one pixel (across, up, down or
// diagonally) of `target`.
bool litNear(const std::vector<Pixel>& figure, Pixel target);
