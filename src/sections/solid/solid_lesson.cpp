#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/sections.h"

namespace {

struct Text {
  int row;
  int column;
  std::string_view text;
};

// The three headings: the lesson's opening pages, and the two variants of the
// figure pages (one with five blanks before the closing stars).
constexpr Text kTextHeading = {1, 21, "***   Geometry in Space   ***"};
constexpr Text kWideHeading = {2, 19, "***   Geometry in Space     ***"};
constexpr Text kNarrowHeading = {2, 19, "***   Geometry in Space   ***"};

struct Canvas {
  Viewport figures;  // pages 3 to 7
  Viewport sphere;   // page 8, taller so that the whole sphere fits
  float faceAspect;  // the flat ellipses that stand for circular faces
};

Canvas canvasFor(AdapterKind adapter) {
  if (adapter == AdapterKind::Ega) return {{40, 5, 600, 300}, {40, 5, 600, 340}, 0.2f};
  return {{40, 3, 600, 171}, {40, 3, 600, 194}, 0.1f};
}

constexpr float kRadius = 50;

CircleOptions flatFace(const Canvas& canvas) {
  CircleOptions options;
  options.aspect = canvas.faceAspect;
  return options;
}

std::string indented(int column, std::string_view text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

// Rows printed one after another with line ends, from the cursor's row down;
// a row of the empty text stays blank.
void printRows(Screen& screen, int column, std::initializer_list<std::string_view> rows) {
  for (std::string_view row : rows) screen.printLine(row.empty() ? std::string() : indented(column, row));
}

// Labels and formulas, each placed on its cell over the finished figure.
void printAt(Screen& screen, std::initializer_list<Text> texts) {
  for (const Text& t : texts) {
    screen.moveCursor(t.row, t.column);
    screen.printLine(t.text);
  }
}

// The top of a figure page: a blank row, the heading, a blank row and the
// five rows of prose from column 3.
void figurePageTop(Screen& screen, const Text& heading, std::initializer_list<std::string_view> prose) {
  screen.printLine();
  screen.printLine(indented(heading.column, heading.text));
  screen.printLine();
  printRows(screen, 3, prose);
}

void introductionPage(Screen& screen) {
  screen.clearActive();
  screen.printLine(indented(kTextHeading.column, kTextHeading.text));
  printRows(screen, 4,
            {"",
             "Having explored flatland, the world of 2-D, we now turn to the real world of",
             "three dimensions. A flat figure can of course be suspended in space at any",
             "position and at any angle, but in this lesson we concentrate on the solid",
             "figures: shapes that fill a part of space.",
             "",
             "Two main types of solid figures will be considered: those bounded by flat",
             "surfaces, such as a cube, and those bounded by curved surfaces, such as a",
             "sphere.",
             "",
             "The new thing about solids is an extra dimension: they are not flat. Like the",
             "figures of plane geometry they have points, lines and areas, but they also",
             "have a new quantity, volume. You can think of volume as how much fluid a",
             "solid could hold. How much water will a cubical tank hold, for example?",
             "Solid geometry tells us the answer for a tank of that shape, and for tanks of",
             "many other shapes as well: the cylinder, the cone, the sphere and more, each",
             "with a formula of its own that you will meet in the pages that follow.",
             ""});
  pausePrompt(screen);
}

AdapterKind adapterPage(Screen& screen) {
  screen.clearActive();
  screen.printLine(indented(kTextHeading.column, kTextHeading.text));
  screen.printLine();
  printRows(screen, 4, {"First we will consider solids with flat surfaces. These will", "include:"});
  printRows(screen, 17, {"Rectangular solids", "Pyramids", "Regular Polyhedrons", "", "", "", "", ""});
  printRows(screen, 2, {"( from this point on graphics are needed Press C for CGA or E for EGA)"});
  return askAdapter(screen);
}

void rectangularSolidPage(Screen& screen) {
  figurePageTop(screen, kWideHeading,
                {"The figure below is a rectangular solid. Its six faces, or surfaces, enclose",
                 "its volume, and each face is a rectangle. If all six are squares of the same",
                 "size, the solid is called a cube. This box-like solid is the easiest to",
                 "understand and the easiest for calculating volume and surface area. Some forms",
                 "in nature are of this type: the crystals of common salt are cubes."});
  screen.drawBox(-90, -60, 10, 0);
  screen.drawBox(-70, -40, 30, 20);
  screen.drawLine(-90, -60, -70, -40);
  screen.drawLine(-90, 0, -70, 20);
  screen.drawLine(10, 0, 30, 20);
  screen.drawLine(10, -60, 30, -40);
  printAt(screen, {{18, 30, "A"}, {14, 45, "B"}, {17, 49, "C"}});
  printAt(screen, {{21, 7, "Surface Area = 2*(A*B + B*C + A*C)"},
                   {22, 7, "Volume = A*B*C"},
                   {23, 7, "All angles are 90 degrees."}});
  pausePrompt(screen);
}

void pyramidPage(Screen& screen) {
  screen.clearWhole();
  figurePageTop(screen, kNarrowHeading,
                {"The figure below is a pyramid, familiar as the shape of the tombs of the",
                 "Pharaohs of Egypt. It is made up of triangles that stand on a polygon base.",
                 "When the base is a triangle the solid is called a tetrahedron, and when all",
                 "four of its triangles are equilateral and of the same size, it is a regular",
                 "tetrahedron."});
  screen.drawLine(-90, -60, 10, -60);
  screen.drawLine(-70, -40, 30, -40);
  screen.drawLine(-90, -60, -70, -40);
  screen.drawLine(10, -60, 30, -40);
  screen.drawLine(-30, 10, -30, -50);
  screen.drawLine(-30, 10, -90, -60);
  screen.drawLine(-30, 10, -70, -40);
  screen.drawLine(-30, 10, 10, -60);
  screen.drawLine(-30, 10, 30, -40);
  printAt(screen, {{18, 30, "A"}, {14, 30, "H"}, {17, 49, "B"}});
  printAt(screen, {{21, 7, "Volume = 1/3*(A*B)*H"}});
  pausePrompt(screen);
}

void polyhedraPage(Screen& screen) {
  screen.clearWhole();
  figurePageTop(screen, kNarrowHeading,
                {"There are five regular polyhedrons, or regular solids, listed below. The cube",
                 "and the regular tetrahedron have already been discussed. The others are not",
                 "used very much in the real world and are mainly confined to textbooks and to",
                 "programs like Axiomatica! Whoever is interested in how they are constructed",
                 "should consult a textbook of solid geometry."});
  // Each row of the table is placed cell by cell; the ditto marks stand for
  // "*l*l" and "*l*l*l".
  constexpr Text kTable[] = {
      {11, 8, "Name"},         {11, 25, "Faces"},               {11, 48, "Surface Area"}, {11, 64, "Volume"},
      {13, 8, "Tetrahedron"},  {13, 25, "4 equil. triangles"},  {13, 48, "1.732*l*l"},    {13, 63, "0.118*l*l*l"},
      {14, 8, "Cube"},         {14, 25, "6 squares"},           {14, 48, "6.000"},        {14, 55, "''"},
      {14, 63, "1.000"},       {14, 70, "''"},
      {15, 8, "Octahedron"},   {15, 25, "8 equil. triangles"},  {15, 48, "3.464"},        {15, 55, "''"},
      {15, 63, "0.471"},       {15, 70, "''"},
      {16, 8, "Dodecahedron"}, {16, 24, "12 pentagons"},        {16, 47, "20.646"},       {16, 55, "''"},
      {16, 63, "7.663"},       {16, 70, "''"},
      {17, 8, "Icosahedron"},  {17, 24, "20 equil. triangles"}, {17, 48, "8.660"},        {17, 55, "''"},
      {17, 63, "2.182"},       {17, 70, "''"},
  };
  for (const Text& cell : kTable) {
    screen.moveCursor(cell.row, cell.column);
    screen.printText(cell.text);
  }
  printAt(screen, {{19, 11, "l = the length of a side of one of the composing figures"}});
  pausePrompt(screen);
}

void cylinderPage(Screen& screen, const Canvas& canvas) {
  screen.clearWhole();
  figurePageTop(screen, kWideHeading,
                {"The figure below is a cylinder. Its top and bottom surfaces are two circles,",
                 "one directly above the other, and the rest of its bounding surface is curved.",
                 "The line from the center of one circle to the center of the other is called",
                 "the axis. A cylinder may be thought of as the solid swept out by a rectangle",
                 "rotating about one of its sides."});
  screen.drawCircle(-50, -50, kRadius, flatFace(canvas));
  screen.drawCircle(-50, 0, kRadius, flatFace(canvas));
  screen.drawLine(-50, -50, -27, -67);
  screen.drawLine(-50, -80, -50, 25);
  screen.drawLine(-100, -50, -100, 0);
  screen.drawLine(0, -50, 0, 0);
  printAt(screen, {{18, 30, "R"}, {14, 43, "H"}});
  printAt(screen, {{21, 7, "Surface Area = 2*\xE3*R*H"}, {22, 7, "Volume = \xE3*H*R*R"}});
  pausePrompt(screen);
}

void conePage(Screen& screen, const Canvas& canvas) {
  screen.clearWhole();
  figurePageTop(screen, kWideHeading,
                {"The figure below is a cone. It has a circular base and a curved surface that",
                 "rises to a point at the top. The line from the center of the circle to that",
                 "point is called the axis, and the point lies directly over the center of the",
                 "circle. A cone may be thought of as the solid swept out by a right triangle",
                 "rotating about one of the two sides that form its right angle."});
  screen.drawCircle(-50, -50, kRadius, flatFace(canvas));
  screen.drawLine(-50, -50, -27, -67);
  screen.drawLine(-50, -80, -50, 25);
  screen.drawLine(-50, 20, 0, -50);
  screen.drawLine(-50, 20, -100, -50);
  screen.drawLine(-50, 20, 5, 20);
  screen.drawLine(0, -50, 0, 20);
  printAt(screen, {{18, 30, "R"}, {14, 43, "H"}});
  printAt(screen, {{21, 7, "Surface Area = \xE3*R*\xFB(H*H + R*R)"}, {22, 7, "Volume = 1/3*\xE3*H*R*R"}});
  pausePrompt(screen);
}

void spherePage(Screen& screen, const Canvas& canvas) {
  screen.clearWhole();
  screen.setWorldWindow(-100, -130, 100, 100);
  screen.setViewport(canvas.sphere.x1, canvas.sphere.y1, canvas.sphere.x2, canvas.sphere.y2);
  figurePageTop(screen, kWideHeading,
                {"The figure below is a sphere. Its surface is curved uniformly everywhere: it",
                 "is made of all the points in space at the same distance from a fixed point,",
                 "called the center. The distance from the center to the surface is the radius,",
                 "and twice the radius is the diameter, just as for a circle. A sphere can be",
                 "generated by rotating a circle about one of its diameters."});
  screen.drawCircle(-50, -50, kRadius, flatFace(canvas));
  screen.drawCircle(-50, -50, kRadius);  // the outline, at the mode's own aspect so it looks round
  screen.drawLine(-50, -50, -27, -67);
  printAt(screen, {{18, 30, "R"}});
  printAt(screen, {{21, 51, "Surface Area = 4 * \xE3 * R * R"}, {22, 51, "Volume = 4/3 * \xE3 * R * R * R"}});
  // Row 24 takes no line end, which would scroll the page.
  screen.moveCursor(24, 41);
  screen.printText("This ends the review of solid geometry.");
  pausePrompt(screen);
}

}  // namespace

void runSolidGeometryLesson(Screen& screen) {
  introductionPage(screen);
  const AdapterKind adapter = adapterPage(screen);
  const Canvas canvas = canvasFor(adapter);

  screen.clearWhole();
  screen.setGraphicsMode(adapter);
  screen.setWorldWindow(-100, -100, 100, 100);
  screen.setViewport(canvas.figures.x1, canvas.figures.y1, canvas.figures.x2, canvas.figures.y2);

  rectangularSolidPage(screen);
  pyramidPage(screen);
  polyhedraPage(screen);
  cylinderPage(screen, canvas);
  conePage(screen, canvas);
  spherePage(screen, canvas);
}
