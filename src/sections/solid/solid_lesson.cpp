/*
 * Runs an eight-page lesson on solids, one function to a page. Two text pages come first, and the
 * answer given on the second decides the graphics mode for the six that follow. Those share the
 * mode and the canvas held by the screen, and only the sphere page sets a canvas of its own. A
 * figure page prints its text, draws in canvas units, places its labels by text row and column,
 * describes the figure in words and waits for a key.
 */
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/lesson_canvas.h"
#include "sections/page_text.h"
#include "sections/sections.h"

namespace {

// The three headings: the lesson's opening pages, and the two variants of the
// figure pages (one with five blanks before the closing stars).
constexpr PageText kTextHeading = {1, 21, "***   Geometry in Space   ***"};
constexpr PageText kWideHeading = {2, 19, "***   Geometry in Space     ***"};
constexpr PageText kNarrowHeading = {2, 19, "***   Geometry in Space   ***"};

// Pages 3 to 7, and page 8, taller so that the whole sphere fits.
constexpr CanvasSetUp kFigures{{-100, -100, 100, 100}, kFullWidthFigureCga, kFullWidthFigureEga};
// The sphere's centre lies at y = -50. The kFigures window would leave 50 units below it, while
// this one, going down to -130, leaves 80. The x range is the same in both, so the radius spans
// the same share of the width.
constexpr CanvasSetUp kSphere{{-100, -130, 100, 100}, {40, 3, 600, 194}, {40, 5, 600, 340}};

// In canvas units. The round figures are centred on x = -50, so they reach from -100 to 0, and the
// sides of the cylinder and the cone are drawn to those two x values as plain numbers. A new
// radius means changing them too.
constexpr float kRadius = 50;

// The flat ellipses that stand for circular faces.
CircleOptions flatFace(AdapterKind adapter) { return {.aspect = adapter == AdapterKind::Ega ? 0.2f : 0.1f}; }

void introductionPage(Screen& screen) {
  screen.clearActive();
  screen.printLine(indented(kTextHeading.column, kTextHeading.text));
  // The list starts on row 2, right under the heading, so its first empty string is the blank row
  // between them. The 18 entries fill rows 2 to 19.
  printRows(screen, 2, 4,
            {"", "Having explored flatland, the world of 2-D, we now turn to the real world of",
             "three dimensions. A flat figure can of course be suspended in space at any",
             "position and at any angle, but in this lesson we concentrate on the solid",
             "figures: shapes that fill a part of space.", "",
             "Two main types of solid figures will be considered: those bounded by flat",
             "surfaces, such as a cube, and those bounded by curved surfaces, such as a", "sphere.", "",
             "The new thing about solids is an extra dimension: they are not flat. Like the",
             "figures of plane geometry they have points, lines and areas, but they also",
             "have a new quantity, volume. You can think of volume as how much fluid a",
             "solid could hold. How much water will a cubical tank hold, for example?",
             "Solid geometry tells us the answer for a tank of that shape, and for tanks of",
             "many other shapes as well: the cylinder, the cone, the sphere and more, each",
             "with a formula of its own that you will meet in the pages that follow.", ""});
  pausePrompt(screen);
}

// Still in text mode. There is no pausePrompt here, because the answer to askAdapter ends the
// page. The kind it returns sets the mode, the canvas and the flatness of the ellipses on the
// later pages.
AdapterKind adapterPage(Screen& screen) {
  screen.clearActive();
  screen.printLine(indented(kTextHeading.column, kTextHeading.text));
  printRows(screen, 3, 4, {"First we will consider solids with flat surfaces. These will", "include:"});
  printRows(screen, 5, 17, {"Rectangular solids", "Pyramids", "Regular Polyhedrons"});
  printRows(screen, 13, 2, {kAdapterNotice});
  return askAdapter(screen);
}

// Does not clear the screen itself, unlike the figure pages after it: runSolidGeometryLesson has
// done so just before setting the mode. A page put in front of this one would make a clear
// necessary here.
void rectangularSolidPage(Screen& screen) {
  printPageTop(screen, kWideHeading,
               {"The figure below is a rectangular solid. Its six faces, or surfaces, enclose",
                "its volume, and each face is a rectangle. If all six are squares of the same",
                "size, the solid is called a cube. This box-like solid is the easiest to",
                "understand and the easiest for calculating volume and surface area. Some forms",
                "in nature are of this type: the crystals of common salt are cubes."});
  // Front and back are both 100 by 60 units, the back one moved 20 to the right and 20 up. The
  // four lines after them join matching corners, so each has that same offset of (20, 20).
  screen.drawBox(-90, -60, 10, 0);
  screen.drawBox(-70, -40, 30, 20);
  screen.drawLine(-90, -60, -70, -40);
  screen.drawLine(-90, 0, -70, 20);
  screen.drawLine(10, 0, 30, 20);
  screen.drawLine(10, -60, 30, -40);
  // Labels go by text row and column, not by canvas units, so they do not follow when the figure
  // is moved.
  printLabels(screen, {{18, 30, "A"}, {14, 45, "B"}, {17, 49, "C"}});
  screen.describeFigure(
      "A long box drawn as a see-through outline left of the middle of the screen: a front rectangle, wider than it is "
      "tall, and a back rectangle of the same size set up and to the right of it, their corners joined by four short "
      "slanting edges. A is written under the bottom edge of the front, its length; B beside the right edge of the "
      "front, its height; and C beside the slanting edge at the bottom right, the depth.");
  // With A = 3, B = 2 and C = 1 the surface is 2*(6 + 2 + 3) = 22 and the volume 6.
  printLabels(screen, {{21, 7, "Surface Area = 2*(A*B + B*C + A*C)"},
                       {22, 7, "Volume = A*B*C"},
                       {23, 7, "All angles are 90 degrees."}});
  pausePrompt(screen);
}

// The canvas set before the first figure page still holds after clearWhole, so this page and the
// next three can go on without calling useCanvas.
void pyramidPage(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kNarrowHeading,
               {"The figure below is a pyramid, familiar as the shape of the tombs of the",
                "Pharaohs of Egypt. It is made up of triangles that stand on a polygon base.",
                "When the base is a triangle the solid is called a tetrahedron, and when all",
                "four of its triangles are equilateral and of the same size, it is a regular", "tetrahedron."});
  screen.drawLine(-90, -60, 10, -60);
  screen.drawLine(-70, -40, 30, -40);
  screen.drawLine(-90, -60, -70, -40);
  screen.drawLine(10, -60, 30, -40);
  // The foot of the height is the middle of the base: the four corners average to x = (-90 + 10 -
  // 70 + 30) / 4 = -30 and y = -50. The apex is 60 units straight above it. Moving a corner means
  // working out this point again.
  screen.drawLine(-30, 10, -30, -50);
  screen.drawLine(-30, 10, -90, -60);
  screen.drawLine(-30, 10, -70, -40);
  screen.drawLine(-30, 10, 10, -60);
  screen.drawLine(-30, 10, 30, -40);
  printLabels(screen, {{18, 30, "A"}, {14, 30, "H"}, {17, 49, "B"}});
  screen.describeFigure(
      "A pyramid drawn as a see-through outline left of the middle of the screen: a four-sided base seen from a little "
      "above, and four edges rising from its corners to the apex above the middle of the base. The height H, an "
      "upright line, drops from the apex to the middle of the base. A is written under the front edge of the base "
      "and B beside its right edge.");
  printLabels(screen, {{21, 7, "Volume = 1/3*(A*B)*H"}});
  pausePrompt(screen);
}

// A table without a figure, shown in graphics mode all the same. The columns shift by one to line
// up the digits: face counts of two digits start in column 24 instead of 25, and 20.646 starts in
// 47 instead of 48, so that its decimal point stays under the others.
void polyhedraPage(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kNarrowHeading,
               {"There are five regular polyhedrons, or regular solids, listed below. The cube",
                "and the regular tetrahedron have already been discussed. The others are not",
                "used very much in the real world and are mainly confined to textbooks and to",
                "programs like Axiomatica! Whoever is interested in how they are constructed",
                "should consult a textbook of solid geometry."});
  // Each row of the table is placed cell by cell; the ditto marks stand for
  // "*l*l" and "*l*l*l".
  printLabels(screen, {
                          {11, 8, "Name"},          {11, 25, "Faces"},
                          {11, 48, "Surface Area"}, {11, 64, "Volume"},
                          {13, 8, "Tetrahedron"},   {13, 25, "4 equil. triangles"},
                          {13, 48, "1.732*l*l"},    {13, 63, "0.118*l*l*l"},
                          {14, 8, "Cube"},          {14, 25, "6 squares"},
                          {14, 48, "6.000"},        {14, 55, "''"},
                          {14, 63, "1.000"},        {14, 70, "''"},
                          {15, 8, "Octahedron"},    {15, 25, "8 equil. triangles"},
                          {15, 48, "3.464"},        {15, 55, "''"},
                          {15, 63, "0.471"},        {15, 70, "''"},
                          {16, 8, "Dodecahedron"},  {16, 24, "12 pentagons"},
                          {16, 47, "20.646"},       {16, 55, "''"},
                          {16, 63, "7.663"},        {16, 70, "''"},
                          {17, 8, "Icosahedron"},   {17, 24, "20 equil. triangles"},
                          {17, 48, "8.660"},        {17, 55, "''"},
                          {17, 63, "2.182"},        {17, 70, "''"},
                      });
  // For l = 2 the cube's row gives 6.000*2*2 = 24 for the surface and 1.000*2*2*2 = 8 for the
  // volume.
  printLabels(screen, {{19, 11, "l = the length of a side of one of the composing figures"}});
  pausePrompt(screen);
}

void cylinderPage(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  printPageTop(screen, kWideHeading,
               {"The figure below is a cylinder. Its top and bottom surfaces are two circles,",
                "one directly above the other, and the rest of its bounding surface is curved.",
                "The line from the center of one circle to the center of the other is called",
                "the axis. A cylinder may be thought of as the solid swept out by a rectangle",
                "rotating about one of its sides."});
  // The ellipses need the adapter because flatFace gives them an aspect of 0.2 on EGA and 0.1 on
  // any other kind. Bottom and top share x = -50 and lie 50 units apart, which is also the length
  // of the two sides.
  screen.drawCircle(-50, -50, kRadius, flatFace(adapter));
  screen.drawCircle(-50, 0, kRadius, flatFace(adapter));
  // The radius is drawn aslant, 23 units across and 17 down, so that it seems to lie in the flat
  // bottom. Its end is a fixed point, not worked out from the aspect, so a change in flatFace
  // calls for a look at it on both adapters.
  screen.drawLine(-50, -50, -27, -67);
  screen.drawLine(-50, -80, -50, 25);
  screen.drawLine(-100, -50, -100, 0);
  screen.drawLine(0, -50, 0, 0);
  printLabels(screen, {{18, 30, "R"}, {14, 43, "H"}});
  screen.describeFigure(
      "An upright cylinder at the left of the screen: two flat ellipses, its circular bottom and top, one above the "
      "other, joined by an upright side at the left and one at the right. The axis, an upright line, runs through "
      "the centres of both and reaches a little beyond them. A radius R runs from the centre of the bottom down to "
      "the right, to its front edge, and H, the height, is written beside the right side.");
  // The byte \xE3 is pi in code page 437. A hex escape goes on for as long as hex digits follow,
  // so the star right after it matters: a letter from A to F in that place would be read as part
  // of the number.
  printLabels(screen, {{21, 7, "Surface Area = 2*\xE3*R*H"}, {22, 7, "Volume = \xE3*H*R*R"}});
  pausePrompt(screen);
}

void conePage(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  printPageTop(screen, kWideHeading,
               {"The figure below is a cone. It has a circular base and a curved surface that",
                "rises to a point at the top. The line from the center of the circle to that",
                "point is called the axis, and the point lies directly over the center of the",
                "circle. A cone may be thought of as the solid swept out by a right triangle",
                "rotating about one of the two sides that form its right angle."});
  screen.drawCircle(-50, -50, kRadius, flatFace(adapter));
  screen.drawLine(-50, -50, -27, -67);
  screen.drawLine(-50, -80, -50, 25);
  // The two slanting sides run from the apex at (-50, 20) to the ends of the base at x = 0 and x =
  // -100, a drop of 70 units.
  screen.drawLine(-50, 20, 0, -50);
  screen.drawLine(-50, 20, -100, -50);
  // This level line carries the height of the apex over to the right. It goes 5 units past x = 0,
  // where the next line measures the same 70 units upright beside the cone.
  screen.drawLine(-50, 20, 5, 20);
  screen.drawLine(0, -50, 0, 20);
  printLabels(screen, {{18, 30, "R"}, {14, 43, "H"}});
  screen.describeFigure(
      "A cone at the left of the screen: a flat ellipse, its circular base, and two slanting sides that rise from "
      "its left and right ends to the point at the top. The axis, an upright line, runs from below the base through "
      "its centre up to the point and a little beyond. A radius R runs from the centre of the base down to the right, "
      "to its front edge. A level line runs from the point to the right, and an upright line from the right end of "
      "the base up to it shows the height H, written beside it.");
  // The byte \xFB is the root sign in code page 437. The root is the length of the slanting side:
  // H = 4 and R = 3 give 5.
  printLabels(screen, {{21, 7, "Surface Area = \xE3*R*\xFB(H*H + R*R)"}, {22, 7, "Volume = 1/3*\xE3*H*R*R"}});
  pausePrompt(screen);
}

void spherePage(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  // Replaces the shared canvas before anything is drawn, and nothing sets kFigures again
  // afterwards. That works because this page is the last; a figure page added after it would have
  // to call useCanvas first.
  useCanvas(screen, adapter, kSphere);
  printPageTop(screen, kWideHeading,
               {"The figure below is a sphere. Its surface is curved uniformly everywhere: it",
                "is made of all the points in space at the same distance from a fixed point,",
                "called the center. The distance from the center to the surface is the radius,",
                "and twice the radius is the diameter, just as for a circle. A sphere can be",
                "generated by rotating a circle about one of its diameters."});
  screen.drawCircle(-50, -50, kRadius, flatFace(adapter));
  screen.drawCircle(-50, -50, kRadius);  // the outline, at the mode's own aspect so it looks round
  screen.drawLine(-50, -50, -27, -67);
  printLabels(screen, {{18, 30, "R"}});
  screen.describeFigure(
      "A sphere at the left of the screen: a circle, its outline, with a flat ellipse across its middle, its equator. "
      "A radius R runs from the centre down to the right, to the front of the equator.");
  // The formulas stand in column 51 instead of 7, to the right of the sphere, which ends at x = 0,
  // the middle of the canvas.
  printLabels(screen, {{21, 51, "Surface Area = 4 * \xE3 * R * R"}, {22, 51, "Volume = 4/3 * \xE3 * R * R * R"}});
  // Row 24 takes no line end, which would scroll the page.
  screen.moveCursor(24, 41);
  screen.printText("This ends the review of solid geometry.");
  pausePrompt(screen);
}

}  // namespace

void runSolidGeometryLesson(Screen& screen) {
  introductionPage(screen);
  const AdapterKind adapter = adapterPage(screen);

  // The order matters: the screen is cleared, then the mode is set, then the canvas, whose place
  // on the screen is given separately for CGA and EGA and so has to match the mode.
  screen.clearWhole();
  screen.setGraphicsMode(adapter);
  useCanvas(screen, adapter, kFigures);

  rectangularSolidPage(screen);
  pyramidPage(screen);
  polyhedraPage(screen);
  cylinderPage(screen, adapter);
  conePage(screen, adapter);
  spherePage(screen, adapter);
}
