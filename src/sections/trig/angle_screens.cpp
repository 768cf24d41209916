// Screens 1-4: the introduction, the coordinate system with angles measured
// from zero, the three ratios of a right triangle, and an angle of about 150
// degrees with the signs of the ratios in the four quadrants.

#include <string>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/trig/lesson_canvas.h"
#include "sections/trig/lesson_page.h"
#include "sections/trig/trig_screens.h"

namespace trig {

namespace {

// Row 10, 15 and 19 of the introduction are runs of blanks as wide as its text.
constexpr int kIntroductionWidth = 69;

// The runs of blanks that wipe rows 16-19 of screen 3 before each new text;
// the text on those rows stays within them.
constexpr int kRatioRowRuns[] = {46, 43, 43, 29};

// The opening words of the figure descriptions on screens 2 to 4. As a string_view it cannot be
// joined with + to a literal, so each use turns it into a std::string first.
constexpr std::string_view kAxes =
    "Two axes: the X axis, level, marked X at its right end, and the Y axis, upright, marked Y at its top.";

// The axes through the origin with their names, the names printed first.
void drawAxes(Screen& screen) {
  printLabels(screen, {{7, 42, "Y"}, {13, 64, "X"}});
  screen.drawLine(-100, 0, 100, 0);
  screen.drawLine(0, -100, 0, 100);
}

// Without this, remains of the old text would stay: the tangent text has only three lines, so
// "Let's look at the tangent." would still stand on row 19 below it. The runs start in column 1
// and the text in column 2, so a line on row 16 may have at most 45 characters.
void eraseRatioRows(Screen& screen) {
  screen.moveCursor(16, 1);
  for (int run : kRatioRowRuns) printBlankRun(screen, run);
  screen.moveCursor(16, 1);
}

}  // namespace

// Returns right after the adapter notice, without waiting for a key. The caller has to get the
// adapter kind before it goes on to showCoordinateSystem.
void showIntroduction(Screen& screen) {
  screen.clearActive();
  printTitleBlock(screen, kLessonTitle);
  screen.printLine();
  printRows(screen, 5, 2,
            {"The word trigonometry means the measurement of triangles. It was",
             "first used to find the relationships between the sides and the",
             "angles of a triangle. This made it very useful, as it still is, in",
             "astronomy, navigation, surveying and many other activities. This",
             "practical side of trigonometry comes first."});
  // The five lines above end on row 9, so the run falls on row 10. The blocks of four and three
  // lines bring the next two runs to rows 15 and 19. A line added to a block would push its run
  // onto the row where the next block starts.
  printBlankRun(screen, kIntroductionWidth);
  printRows(screen, 11, 2,
            {"Later developments tied trigonometry to calculus and physics. It",
             "became important in the physical sciences to describe vibrations,",
             "sound waves, light rays, planetary orbits and much more, and it is",
             "essential knowledge in many areas of science and engineering."});
  printBlankRun(screen, kIntroductionWidth);
  printRows(screen, 16, 2,
            {"Triangles, angles and degrees were covered in the earlier sections",
             "of this program. Now we will look at how they are used in", "trigonometry."});
  printBlankRun(screen, kIntroductionWidth);
  printRows(screen, 20, 3, {kAdapterNotice});
}

// Sets the graphics mode and the canvas that screens 3 and 4 also draw with, so it has to run
// before them. Its figure grows in three steps with a key between them, and nothing drawn earlier
// is removed.
void showCoordinateSystem(Screen& screen, AdapterKind adapter) {
  screen.setGraphicsMode(adapter);
  screen.clearActive();
  printPageTop(screen, kLessonTitle,
               {"The lines below represent a coordinate system: X is the horizontal axis",
                "and Y the vertical axis. The axes cross at the origin, X = 0, Y = 0."});
  useCanvas(screen, adapter, kUnitFigure);

  drawAxes(screen);
  // Each step passes the description of the whole figure so far, not just of what is new, so the
  // text is kept and extended.
  const std::string axes = std::string(kAxes) + " They cross at the origin, in the middle.";
  screen.describeFigure(axes);
  pausePrompt(screen);

  screen.drawLine(0, 0, 90, 50);
  // drawLineBy takes a start and an offset: this stroke of the arrowhead ends at (95, 35).
  screen.drawLineBy(85, 45, 10, -10);
  // The arc's ends are in radians, and 0.34 is about 19.5 degrees, close to the 20 in the
  // description. The line rises 50 units over 90, which would be 29 degrees if a unit were as long
  // upwards as it is across, so the arc's end cannot be taken straight from the line's
  // coordinates.
  screen.drawCircle(0, 0, 90, {.start = 0, .end = 0.34f});
  const std::string firstAngle =
      axes +
      " A line runs from the origin up to the right, about 20 degrees above the X axis, and near its far end "
      "a short arc rises from the X axis to it, ending in an arrowhead: an angle measured from zero.";
  screen.describeFigure(firstAngle);
  printLabels(screen, {{20, 2, "For trigonometry we consider that angles start from zero as shown."}});
  pausePrompt(screen);

  screen.drawLineBy(47, -30, 5, -14);
  screen.drawLine(0, 0, 90, -50);
  // 5.9 radians are about 338 degrees, 22 short of a full turn, where the second line lies. The
  // radius of 50 keeps this arc well inside the first one, drawn at 90.
  screen.drawCircle(0, 0, 50, {.start = 0, .end = 5.9f});
  screen.describeFigure(firstAngle +
                        " A second line runs from the origin down to the right, as far below the X axis, and a larger "
                        "arc starts on the X axis and sweeps counterclockwise over the top, round the left and the "
                        "bottom, almost a full turn, ending in an arrowhead at that line.");
  printRows(screen, 21, 2,
            {"Angles go on counterclockwise, and the trigonometric functions take on",
             "values for 0 to 360 degrees. After 360 they repeat: one turn is back at 0."},
            LastRow::NoLineEnd);
  pausePrompt(screen);
}

void showTheThreeRatios(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"We now look at the trigonometric functions sine, cosine and tangent.",
                "Study the diagram below: it is the standard notation of trigonometry."});

  drawAxes(screen);
  // Only R and Y are drawn, since the leg X is a part of the axis that is already there.
  screen.drawLine(0, 0, 50, 50);
  screen.drawLine(50, 0, 50, 50);
  printLabels(screen, {{11, 45, "R"}, {12, 53, "Y"}, {14, 48, "X"}, {13, 42, "A"}});
  screen.describeFigure(std::string(kAxes) +
                        " From the origin in the middle, a line R rises up to the right, about 30 degrees above the X "
                        "axis, and from its upper end a line Y drops straight down to the X axis. With the part X of "
                        "the X axis between them they make a right triangle; A marks its angle at the origin.");
  pausePrompt(screen);

  // Four lines from row 21 end on row 24, so the last one is left without a line end to keep the
  // page and its figure from scrolling.
  printRows(screen, 21, 2,
            {"The trigonometric functions are defined as ratios of the line segments of",
             "a right triangle. The hypotenuse is R and the legs are X and Y. A is the",
             "angle considered, here about 30 degrees.", "Pythagoras' Theorem: R*R = X*X + Y*Y"},
            LastRow::NoLineEnd);
  pausePrompt(screen);

  // Rows 16 to 19 are still empty here, so only the later texts need eraseRatioRows first. For 30
  // degrees and R = 2, Y is 1 and X about 1.73, which makes the sine 0.5, the cosine 0.87 and the
  // tangent 0.58.
  printRows(screen, 16, 2,
            {"The sine of angle A is the Y leg", "divided by R, the hypotenuse: the leg",
             "opposite the angle over the hypotenuse.", "Let's look at the cosine."});
  pausePrompt(screen);

  eraseRatioRows(screen);
  printRows(screen, 16, 2,
            {"The cosine of angle A is the X leg", "divided by R, the hypotenuse: the leg",
             "next to the angle over the hypotenuse.", "Let's look at the tangent."});
  pausePrompt(screen);

  eraseRatioRows(screen);
  printRows(screen, 16, 2,
            {"The tangent of the angle is the Y leg", "divided by X, the other leg: the",
             "opposite leg over the adjacent leg."});
  pausePrompt(screen);

  eraseRatioRows(screen);
  printRows(screen, 16, 2,
            {"For the angle shown all three ratios,", "sine, cosine and tangent, are", "positive. Now we will look at",
             "another angle."});
  pausePrompt(screen);
}

void showQuadrants(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"Now the angle is about 150 degrees. An angle can be anything from 0 to",
                "360 degrees, and the same approach is used whatever the angle."});

  drawAxes(screen);
  // The triangle of screen 3 mirrored at the Y axis, which turns its angle of about 30 degrees
  // into one of about 150.
  screen.drawLine(0, 0, -50, 50);
  screen.drawLine(-50, 0, -50, 50);
  printLabels(screen, {{11, 36, "R"}, {11, 27, "Y"}, {14, 32, "X"}, {12, 42, "A"}});
  // 2.5 radians are about 143 degrees. The stroke after it goes from (-40, 45) straight up to
  // (-40, 59) and marks the end of the arc.
  screen.drawCircle(0, 0, 50, {.start = 0, .end = 2.5f});
  screen.drawLineBy(-40, 45, 0, 14);
  const std::string wideAngle =
      std::string(kAxes) +
      " From the origin in the middle, a line R rises up to the left, and from its upper end a line Y drops straight "
      "down to the X axis, left of the Y axis; X marks the part of the X axis between them. The angle A, marked "
      "beside the origin, is shown by an arc that starts on the X axis at the right and sweeps counterclockwise over "
      "the top to the line R, about 150 degrees, with a short upright stroke at its end.";
  screen.describeFigure(wideAngle);
  // These lines end by column 14, which leaves column 19 of row 7 free for the II that is added
  // later.
  printRows(screen, 7, 1, {"   sine  = Y/R", " cosine  = X/R", " tangent = Y/X"});
  pausePrompt(screen);

  // Rows 21 to 23 are written twice on this screen, and the second text has a shorter last line,
  // so both go through printRowsOver.
  printRowsOver(screen, 21, 2,
                {"The X distance is now negative, so the cosine and the tangent are negative",
                 "too. Depending on the angle, X or Y may be positive or negative, but R is",
                 "always taken as positive, whatever the angle."});
  pausePrompt(screen);

  // The example shown belongs to column II of the table: with Y = 1, X = -1.73 and R = 2 the sine
  // is positive and the other two negative. In III both X and Y are negative, so their quotient,
  // the tangent, is positive again.
  printLabels(screen, {{7, 19, "II"}, {7, 49, "I"}, {15, 18, "III"}, {15, 49, "IV"}});
  screen.describeFigure(wideAngle +
                        " The four quarters around the origin are numbered: I at the upper right, II at the upper "
                        "left, III at the lower left and IV at the lower right.");
  // Each row of the sign table from column 52, its signs under the quadrants.
  printLabels(screen, {{8, 52, "            I  II  III  IV"},
                       {9, 52, " sine       +   +   -   - "},
                       {10, 52, " cosine     +   -   -   + "},
                       {11, 52, " tangent    +   -   +   - "}});
  printRowsOver(
      screen, 21, 2,
      {"I, II, III and IV mark the four quadrants of the graph, which is the",
       "standard labelling. The table shows how the signs (+/-) of the ratios", "change from quadrant to quadrant."});
  pausePrompt(screen);
}

}  // namespace trig
