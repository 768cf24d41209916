// Screens 5 and 6: the two special right triangles with their exact ratios,
// and a worked example that finds the width of a river from one angle.
// In the texts, \xF8 is the degree sign and \xFB the square root sign of
// code page 437.

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/trig/lesson_canvas.h"
#include "sections/trig/lesson_page.h"
#include "sections/trig/trig_screens.h"

namespace trig {

void showSpecialTriangles(Screen& screen, AdapterKind adapter) {
  useCanvas(screen, adapter, kWideFigure);
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"Below are two special triangles that are often met, with their ratios. For",
                "these the values of the ratios can be worked out directly. In general, for",
                "any angle, a table or a calculator is needed, because most triangles or angles",
                "are not as easy to solve. The sign \xFB means the square root of a number."});

  // The 30-60-90 triangle, right angle at (-20, -50).
  screen.drawLine(-210, -50, -20, -50);
  screen.drawLine(-20, -50, -20, 50);
  screen.drawLine(-20, 50, -210, -50);
  // The 45-45-90 triangle, right angle at (110, -50).
  screen.drawLine(0, -50, 110, -50);
  screen.drawLine(110, -50, 110, 50);
  screen.drawLine(110, 50, 0, -50);
  printLabels(screen, {{17, 25,
                        "\xFB"
                        "3"},
                       {13, 56, "1"},
                       {13, 38, "1"},
                       {13, 44,
                        "\xFB"
                        "2"},
                       {13, 19, "2"},
                       {17, 50, "1"},
                       {15, 19, "30\xF8"},
                       {11, 35, "60\xF8"},
                       {15, 44, "45\xF8"},
                       {11, 53, "45\xF8"}});
  screen.describeFigure(
      "Two right triangles side by side, each with its right angle at its lower right corner. On the left, the "
      "30-60-90 triangle: its base, marked square root of 3, runs along the bottom, its upright side at the right is "
      "marked 1, and its long side, marked 2, slants from the lower left corner, marked 30 degrees, up to the top "
      "corner, marked 60 degrees. On the right, the smaller 45-45-90 triangle: its base and its upright side are "
      "each marked 1, its slanting side square root of 2, and its lower left and top corners are each marked 45 "
      "degrees.");
  printRows(screen, 18, 1,
            {"    sine 30\xF8 = 1/2       sine 60\xF8 = \xFB"
             "3/2             sine 45\xF8 = 1/\xFB"
             "2",
             "  cosine 30\xF8 = \xFB"
             "3/2    cosine 60\xF8 = 1/2            cosine 45\xF8 = 1/\xFB"
             "2",
             " tangent 30\xF8 = 1/\xFB"
             "3   tangent 60\xF8 = \xFB"
             "3            tangent 45\xF8 = 1"});
  printRows(screen, 21, 2,
            {"Review the above to check that the sine, cosine and tangent ratios agree with",
             "the definitions given before. When you are done, a practical application of",
             "what you have learned follows."});
  pausePrompt(screen);
}

void showRiverExample(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"The figure below shows a river, with a truck on one bank and an engineer on",
                "the other. The engineer knows that the truck is 25 feet long. He measures",
                "the angle A as 4.1 degrees. How wide is the river where a bridge is planned?"});
  printBlankRun(screen, 38);

  screen.drawLine(-150, -100, -150, 50);
  screen.drawLine(100, -100, 100, 50);
  printLabels(screen, {{10, 35, "River"}});
  // Printed from row 8, column 55: the first value is too long for the rest
  // of row 8 and starts row 9 at column 1, the other two follow, and their
  // brackets line up in column 10.
  screen.moveCursor(8, 55);
  screen.printLine("    sine ( 4.1\xF8 ) = .071497");
  screen.printLine("  cosine ( 4.1\xF8 ) = .99744");
  screen.printLine(" tangent ( 4.1\xF8 ) = .071680");
  printLabels(screen, {{9, 48, "   sine = Y/R"}, {10, 48, " cosine = X/R"}, {11, 48, "tangent = Y/X"}});
  // The truck stands a cell right of the bank and a cell left of its label,
  // so that it shows as its own mark even in a terminal's braille cells.
  printLabels(screen, {{15, 8, "Engineer ."}, {14, 25, "A = 4.1\xF8"}, {15, 58, "Truck = 25 feet long"}});
  screen.drawLine(108, -35, 108, -20);
  screen.drawLine(-150, -35, 108, -35);
  screen.drawLine(-150, -35, 108, -20);
  screen.describeFigure(
      "Two upright lines, the banks of a river seen from above, with the word River between them at the top: the "
      "near bank at the left and the far bank at the right. Left of the near bank, a dot is marked Engineer. Just "
      "right of the far bank, a short upright line is the truck, marked Truck = 25 feet long. From the near bank, "
      "level with the engineer, one line runs straight across the river to the lower end of the truck, the width X, "
      "and a second line, R, runs to its upper end, rising slightly. The small angle between them at the near bank "
      "is marked A = 4.1 degrees.");

  printRowsOver(screen, 21, 2,
                {"Using the above information you should be able to find the width of the",
                 "river. Work out the method first, then calculate the value with paper and",
                 "pencil. When you are done, press any key to see the solution."});
  pausePrompt(screen);

  printRowsOver(screen, 21, 2,
                {"The river is 348.8 feet wide. The ratio of the truck's length to the river's",
                 "width equals the tangent of A, which is Y/X. Since the tangent of 4.1\xF8 is",
                 ".071680, truck/river is also .071680.", "Then river = truck/.071680 = 25/.07168 = 348.8 feet."},
                LastRow::NoLineEnd);
  pausePrompt(screen);

  printRowsOver(
      screen, 21, 2,
      {"Many similar problems, such as the distances of stars or the surveying of",
       "land, can be solved with the same approach: when enough is known about the",
       "angles and sides, the missing quantities can be found. What is", "the length of R? (answer = 349.7 feet)"},
      LastRow::NoLineEnd);
  pausePrompt(screen);
}

}  // namespace trig
