/*
 * Shows a glossary of geometry terms as six full-screen text pages. Each page is a constant array
 * with one string per screen row; a table pairs it with the number of blank rows above it and with
 * the way the page ends. The single function hands the heading and the table to the shared
 * reading-page code, which does the printing. Row positions follow from the length of the arrays,
 * so adding or removing a line moves what comes below it and can call for another page end.
 */
#include <string_view>

#include "sections/reading/reading_page.h"
#include "sections/sections.h"

namespace {

// One heading serves all six pages, which is why it is passed beside the table and not stored in
// it. The leading blanks belong to the string and set its column. It stands on row 2: two blank
// rows below it bring the text to row 5, one blank row to row 4.
constexpr std::string_view kHeading = "                  ***   Terms Used in Geometry   ***";

// Each entry is the term, " - " and its definition, in one or two lines of at
// most 79 characters; one blank row stands between entries.

// Rows 5 to 21, then a blank row 22.
constexpr std::string_view kAcuteAngleToCoordinates[] = {
    " Acute Angle - An angle greater than 0 degrees and less than 90 degrees.",
    "",
    " Angle - The rotational distance, in degrees, between two intersecting lines.",
    "",
    " Axiom - A statement that is accepted as true without proof.",
    "",
    " Bisect - To divide a line or an angle into 2 equal parts.",
    "",
    " Circle - The set of all points in a plane that lie at a given distance from a",
    " fixed point in the plane, its center.",
    "",
    " Circumference - The distance around a circle.",
    "",
    " Compass - A device with two legs, used to draw a circle.",
    "",
    " Coordinates - A pair of numbers, such as x, y, that specify a position on a",
    " plane; three numbers, x, y, z, are used for a position in space.",
    "",
};

// Rows 5 to 24: the page is full.
constexpr std::string_view kCosineToGraph[] = {
    " Cosine - For an acute angle in a right triangle, the length of the adjacent",
    " side divided by the length of the hypotenuse.",
    "",
    " Curved Line - A line no portion of which is straight.",
    "",
    " Degree - 1/360th of a complete rotation, used to measure angles; 360 degrees",
    " make one full rotation.",
    "",
    " Diameter - The length of a straight line from one side of a circle to the",
    " opposite side, passing through the center.",
    "",
    " Equilateral Triangle - A triangle whose 3 sides and 3 angles are all equal.",
    "",
    " Figure - Any combination of points, lines and surfaces.",
    "",
    " Geometry - From the Greek for Earth-measuring; the science of describing and",
    " measuring space and the figures in it.",
    "",
    " Graph - A plot of points on a plane, each of which corresponds to a pair of",
    " coordinates, x and y.",
};

// Rows 5 to 23; "Parallel" keeps its place after "Isosceles Triangle".
constexpr std::string_view kHypotenuseToPerpendicular[] = {
    " Hypotenuse - In a right triangle, the side opposite the 90-degree angle.",
    "",
    " Isosceles Triangle - A triangle that has two equal sides and two equal angles.",
    "",
    " Parallel - Said of two lines in the same plane that never cross, however far",
    " they are extended in either direction.",
    "",
    " Legs of a Right Triangle - The two sides that form the 90-degree angle.",
    "",
    " Length - The measure of the distance from one point in space to another.",
    "",
    " Line - A continuous collection of points in space; a straight line is the",
    " shortest line between two points.",
    "",
    " Obtuse Angle - An angle greater than 90 degrees and less than 180 degrees.",
    "",
    " Perimeter - The sum of the lengths of the sides of a geometric figure.",
    "",
    " Perpendicular - Said of lines that meet to form a 90-degree angle.",
};

// Rows 4 to 23, under a single blank row.
constexpr std::string_view kPlaneToRightTriangle[] = {
    " Plane - A surface such that the straight line joining any two of its points",
    " lies entirely in the surface.",
    "",
    " Plane Geometry - The geometry of figures on a flat surface.",
    "",
    " Point - An infinitesimally small location in space.",
    "",
    " Protractor - An instrument used to measure angles.",
    "",
    " Pythagorean Theorem - In a right triangle, the square of the hypotenuse equals",
    " the sum of the squares of the other two sides.",
    "",
    " Q.E.D. - Quod Erat Demonstrandum, \"which was to be proved\"; put after a proof.",
    "",
    " Radius - The straight distance from the center of a circle to any point on the",
    " circle's circumference.",
    "",
    " Right Angle - An angle of exactly 90 degrees.",
    "",
    " Right Triangle - A triangle that has one angle of 90 degrees.",
};

// Rows 5 to 19, then blank rows 20 and 21.
constexpr std::string_view kRulerToSquare[] = {
    " Ruler - A straight edge used to draw lines.",
    "",
    " Segment - The part of a line between two of its points.",
    "",
    " Similar Triangles - Triangles whose corresponding angles are equal; their",
    " corresponding sides are in the same ratio.",
    "",
    " Sine - For an acute angle in a right triangle, the length of the opposite side",
    " divided by the length of the hypotenuse.",
    "",
    " Solid Geometry - The geometry of figures in 3-dimensional space.",
    "",
    " Solve a Right Triangle - To find the measure of every side and every angle.",
    "",
    " Square - A figure with four equal sides and four 90-degree angles.",
    "",
    "",
};

// Rows 5 to 17, then a blank row 18.
constexpr std::string_view kTangentToVertex[] = {
    " Tangent - For an acute angle in a right triangle, the length of the opposite",
    " side divided by the length of the adjacent side.",
    "",
    " Theorem - A statement that can be proven by logical reasoning.",
    "",
    " Triangle - A figure with 3 sides and 3 angles.",
    "",
    " Trigonometric Ratios - The sine, the cosine and the tangent.",
    "",
    " Variable - A letter, such as x, that stands for an undetermined quantity in a",
    " mathematical expression.",
    "",
    " Vertex - The end point of an angle: the point where its two lines intersect.",
    "",
};

// Shown in this order, which keeps the terms alphabetical across pages apart from "Parallel". The
// first number is the count of blank rows under the heading. The fourth page has 1 because its 20
// lines then fill rows 4 to 23; with 2 they would reach row 24, as the 20 lines of the second page
// do. The page end has to fit the last row used: the second page is full down to row 24, the third
// and fourth stop at row 23, and the others stop higher and close with empty strings that hold the
// prompt off the text.
constexpr ReadingPage kPages[] = {
    {2, kAcuteAngleToCoordinates, PageEnd::PromptWithLineEnd}, {2, kCosineToGraph, PageEnd::LastLineOnRow24},
    {2, kHypotenuseToPerpendicular, PageEnd::PromptOnRow25},   {1, kPlaneToRightTriangle, PageEnd::PromptOnRow25},
    {2, kRulerToSquare, PageEnd::PromptWithoutLineEnd},        {2, kTangentToVertex, PageEnd::PromptWithLineEnd},
};

}  // namespace

// Holds no state of its own, so each call starts again at the first page. A new page needs only
// its array and an entry in kPages; an array without an entry is never shown.
void showGlossary(Screen& screen) { showReadingPages(screen, kHeading, kPages); }
