/*
 * Tells the history of geometry on four text pages, from the Babylonians to non-Euclidean
 * geometry. The text lies in constant arrays, one string per screen row, and a table gives each
 * array its blank rows under the heading and its page end. The one function passes heading and
 * table on to the same reading-page code that the glossary uses. Nothing wraps or measures the
 * text here, so the line breaks and the trailing empty strings are the layout.
 */
#include <string_view>

#include "sections/reading/reading_page.h"
#include "sections/sections.h"

namespace {

// Stands on row 2 of each page: the two blank rows the table asks for take rows 3 and 4, and the
// text starts on row 5. The blanks in front are part of the string and set its column.
constexpr std::string_view kHeading = "                  ***   History of Geometry   ***";

// Rows 5 to 19: the prompt follows on row 20.
constexpr std::string_view kBabyloniansAndEgyptians[] = {
    " As for many sciences and other areas of culture, it was the Babylonians who",
    " first left records of developments in geometry. They created a system of land",
    " measurement, and their clay tablets show methods for finding the areas of",
    " simple figures, including circles.",
    "",
    " The Babylonians supposed that the year was 360 days long, and so they divided",
    " the circle into 360 degrees, one for each day of the year. This is why we use",
    " 360 degrees for measuring angles to this day.",
    "",
    " The ancient Egyptians also needed geometry, to build pyramids, to measure land",
    " and to practice astrology, and for these purposes they developed arithmetic and",
    " algebra as well as geometry. The earliest known Egyptian text on geometry dates",
    " from 1700 B.C.; it was written by the priest Ahmes.",
    "",
    "",
};

// Rows 5 to 23: the prompt follows on row 24, where a line end would scroll
// the page.
constexpr std::string_view kEarlyGreeks[] = {
    " Next came the early Greeks. Where the Egyptians had been purely practical, the",
    " Greeks took a theoretical approach to geometry and developed the formal system",
    " of proof by pure logic. They were also the first to practice trigonometry and",
    " geodesy, the measurement of the size and shape of the Earth, and one of them,",
    " Eratosthenes, made the first accurate measurement of the size of the Earth,",
    " using nothing more than the shadows cast by the sun and simple geometry.",
    "",
    " The first important Greek geometer was Pythagoras (569-500 B.C.), famous for",
    " his theorem about right triangles, which is discussed elsewhere in Axiomatica.",
    " He was so enthusiastic about mathematics that he founded a religion of numbers.",
    "",
    " The next Greek geometer was Euclid (330-275 B.C.), probably the most famous of",
    " them all. His book, The Elements, set out all that was then known of geometry",
    " in thirteen books. It was the first complete book on geometry, it is still in",
    " use today, and it is a model of organization and clarity: its systematic way of",
    " setting out axioms, theorems and proofs became the standard for all the",
    " mathematical work that followed.",
    "",
    "",
};

// Rows 5 to 20: the prompt follows on row 21.
constexpr std::string_view kArchimedesToNewton[] = {
    " Another Greek, Archimedes (287-212 B.C.), made significant contributions to",
    " geometry, including methods for measuring spheres, cylinders and cones. He is",
    " also famous for reportedly shouting \"Eureka!\" and running naked from the public",
    " baths when he suddenly solved a problem in physics.",
    "",
    " Hipparchus, a Greek astronomer, is credited with the invention of trigonometry.",
    "",
    " After the Greeks, geometry developed only slowly until French mathematicians of",
    " the 1600s began to contribute. The most important of them was Rene Descartes,",
    " whose book La Geometrie founded the methods of analytical geometry: the use of",
    " algebraic equations to describe geometrical figures and curves.",
    "",
    " This in turn led to the development of calculus by Isaac Newton, a method that",
    " makes possible the very complex mathematical analyses needed in science.",
    "",
    "",
};

// Rows 5 to 12: the prompt follows on row 13.
constexpr std::string_view kNonEuclideanGeometry[] = {
    " A more modern development has been the non-Euclidean geometries. These are",
    " based on assumptions about parallel lines that contradict the Euclidean ideas",
    " about parallel lines. Such geometries can be very complex and difficult for",
    " non-mathematicians to follow. Albert Einstein used geometrical ideas of this",
    " kind in his work on general relativity, in which space and time are combined",
    " into one system. And it all started in Babylon.",
    "",
    "",
};

// The order matters to the text: the third page opens with "Another Greek", and the last one
// refers back to Babylon. The prompt row is 5 plus the number of strings: 15, 19, 16 and 8 strings
// give rows 20, 24, 21 and 13. Only the second page reaches row 24, so it alone takes the prompt
// without a line end. One more line there would push its prompt below row 24, so longer text has
// to go to another page or replace an empty string.
constexpr ReadingPage kPages[] = {
    {2, kBabyloniansAndEgyptians, PageEnd::PromptWithLineEnd},
    {2, kEarlyGreeks, PageEnd::PromptWithoutLineEnd},
    {2, kArchimedesToNewton, PageEnd::PromptWithLineEnd},
    {2, kNonEuclideanGeometry, PageEnd::PromptWithLineEnd},
};

}  // namespace

// The number of pages comes from the table, so a page is added or dropped in kPages and this call
// stays as it is.
void showHistory(Screen& screen) { showReadingPages(screen, kHeading, kPages); }
