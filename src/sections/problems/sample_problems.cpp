/*
 * Shows three text pages of geometry problems with their answers, one after the other. The pages
 * are constant arrays with one string per screen row, and one helper clears the screen, prints an
 * array and ends with the pause prompt. The answers are part of the text and nothing computes
 * them, so a changed problem needs its answer worked out again.
 */
#include <span>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/sections.h"

namespace {

// Each problem runs from column 3, its answer after " - " at the end of its
// last line. The heading stands on row 1 of every page.

// Rows 1 to 20: the introduction and problems 1 to 4.
constexpr std::string_view kPlaneGeometry[] = {
    "              ***  Sample Problems and Answers  ***",
    "",
    "  Using the material presented in Axiomatica, you should be able to solve the",
    "  following problems. They are an excellent test of your understanding of the",
    "  basics of geometry, so try each one before you read its answer.",
    "",
    "      ** Plane Geometry",
    "",
    "  1. How many tiles, each 8 inches square, are needed to pave a rectangular",
    "  space 18 feet by 30 feet? - 1215 tiles",
    "",
    "  2. What is the area of a triangle with a base of 12 inches and an altitude of",
    "  5 inches? - 30 sq. inches",
    "",
    "  3. The legs of a right triangle are 5 inches and 12 inches long. What are its",
    "  area and the length of its hypotenuse? - 30 sq in., 13 inches",
    "",
    "  4. A baseball diamond is a square 30 yards on a side. How far is it from home",
    "  plate to second base? - 42.43 yards.",
    "",
};

// Rows 1 to 20: problems 5 to 7, then the solid-geometry problems 8 and 9.
constexpr std::string_view kPlaneAndSolidGeometry[] = {
    "              ***  Sample Problems and Answers  ***",
    "",
    "  5. What is the difference between the areas of a regular pentagon and a",
    "  regular decagon whose sides are each 10 inches long? - 597.4 sq in",
    "",
    "  6. A wheel is 28 inches in diameter. How many times does it turn over as it",
    "  rolls along the road for one mile? - 720",
    "",
    "  7. Taking the Earth to be 8000 miles in diameter, how fast, in miles per hour,",
    "  does the Earth's rotation carry a point on the equator, and how fast a point",
    "  at 30 degrees latitude? - 1047 and 907 mi/hr",
    "",
    "        ***  Solid Geometry",
    "",
    "  8. What are the circumference, the surface area and the volume of a sphere",
    "  whose diameter is 12 inches? - 37.7 in, 452.4 sq. in., 904.8 cu. in.",
    "",
    "  9. A sphere has a volume of 179 cu. ft. and 1152 cu. in. What are its diameter",
    "  and its surface area? - 7 ft, 154 sq. ft.",
    "",
};

// Rows 1 to 15: problems 10 to 12.
constexpr std::string_view kTrigonometry[] = {
    "              ***  Sample Problems and Answers  ***",
    "",
    "",
    "    *** Trigonometry",
    "",
    "  10. A flag pole 40 feet high casts a shadow 30 feet long. What is the angle of",
    "  elevation of the sun? - 53.13 deg.",
    "",
    "  11. A 20 ft ladder leans against a wall, making an angle of 75 degrees with",
    "  the ground. How far up the wall does its top reach? - 19.32 ft.",
    "",
    "  12. A person 6 feet tall stands 12 feet from a street lamp pole and casts a",
    "  shadow 8 feet long. What is the height of the pole? - 15 ft.",
    "",
    "",
};

// The prompt comes after the last string, so the empty strings at the end of an array set its
// distance from the text: 20 strings put it on row 21, 15 on row 16.
void showPage(Screen& screen, std::span<const std::string_view> lines) {
  // Has to come first: the strings carry no positions, and the heading reaches row 1 only from a
  // cleared page.
  screen.clearActive();
  for (std::string_view line : lines) screen.printLine(line);
  pausePrompt(screen);
}

}  // namespace

void showSampleProblems(Screen& screen) {
  showPage(screen, kPlaneGeometry);
  // Problem 5 uses the factors of the polygon area page: (7.694 - 1.720) * 10 * 10 = 597.4. The
  // two texts must keep agreeing.
  showPage(screen, kPlaneAndSolidGeometry);
  // Problem 12 is solved by similar triangles: the lamp's shadow line is 12 + 8 = 20 feet long, so
  // the pole is 20 * 6 / 8 = 15 feet high.
  showPage(screen, kTrigonometry);
}
