#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/snapshot.h"
#include "screen/graphics_canvas.h"
#include "support/figure_pixels.h"

// A fixed text of each page (and of each step of page 4), by which the tests
// find the page's wait.
namespace plane_pages {
inline const std::string kPoint = "Let's start with a point.";
inline const std::string kTwoPoints = "a point to indicate location, call it A";
inline const std::string kAdapterQuestion = "( from this point on graphics are needed Press C for CGA or E for EGA)";
inline const std::string kStepA = "The two points on the plane are shown below. Now we will look at";
inline const std::string kStepB = "The above way to connect the two points is a curve. In fact, it is part";
inline const std::string kStepC = "The added way to connect the two points is a straight line. It is the";
inline const std::string kStepD = "In fact we could draw all kinds of curves, straight lines and combinations";
inline const std::string kConcentricCircles =
    "The above circles may not look perfectly round on your monitor. If so, this";
inline const std::string kCircleTerms = "The Greek letter \xE3 is the symbol for pi.";
inline const std::string kEllipses = "Eccentricity of 0.0 = a circle, nearer 1.0 = flatter.";
inline const std::string kTriangleKinds = "One complete rotation is 360 degrees.";
inline const std::string kTriangle = "X + Y + Z = 180 degrees for all triangles.";
inline const std::string kRectangle = "2W + 2H = perimeter = distance around the rectangle";
inline const std::string kParallelograms = "The figures below are parallelograms. They have four sides and the";
inline const std::string kTrapezoid = "The figure below is a trapezoid. They have four sides and two";
inline const std::string kPlotter = "Enter the number of sides, 3 to 1000 (Q to quit)";
inline const std::string kAreaTable = "This completes our review of plane geometry. Next we will look at";
}  // namespace plane_pages

// One wait for a key during the plane geometry lesson: what the screen showed
// and the viewport then in force (the whole screen in the text mode).
struct LessonWait {
  const Snapshot& screen;
  const Viewport& viewport;
};

struct PlaneLessonRun {
  std::vector<Snapshot> screens;    // at every wait for a key, in order
  std::vector<Viewport> viewports;  // in force at each of them

  std::size_t size() const { return screens.size(); }
  LessonWait operator[](std::size_t wait) const { return {screens[wait], viewports[wait]}; }
  LessonWait back() const { return (*this)[size() - 1]; }

  // The first wait, from `from` on, that shows `text`; fails the test,
  // naming the text, when none does.
  std::size_t waitShowing(std::string_view text, std::size_t from = 0) const;
  LessonWait showing(std::string_view text) const { return (*this)[waitShowing(text)]; }
  // Step e of page 4, the one after step d: its caption is our own prose.
  std::size_t stepE() const { return waitShowing(plane_pages::kStepD) + 1; }
};

// Leaves the plotter and the page after it.
inline const std::string kLeavePlotter = "q Enter a";

// Runs the whole lesson: a key for each page, `adapterKey` at the adapter
// prompt, then `plotterKeys`, which must leave the plotter and the last page:
// the lesson must end by itself once the keys are used up.
PlaneLessonRun runPlaneLesson(const std::string& adapterKey, const std::string& plotterKeys = kLeavePlotter);

// Whether a figure pixel lies within one pixel (across, up, down or
// diagonally) of `target`.
bool litNear(const std::vector<PixelPoint>& figure, PixelPoint target);
