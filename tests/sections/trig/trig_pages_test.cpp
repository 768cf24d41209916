/*
 * Checks the text of the whole trigonometry lesson, screen by screen, on both adapters. The
 * fixture plays the lesson before each test and keeps a snapshot of each wait, so the tests press
 * no keys and only read pages. Tables pair a wait with the rows and columns to look at, and most
 * are written relative to the start of a screen, such as the second step after the quadrants
 * figure. Labels, fixed rows, prose and blank rows are checked apart, each as strictly as its
 * content allows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/page_layout.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

const std::string kHeading = "***   Introduction to Trigonometry   ***";
// This and the root sign are single bytes of code page 437, so each takes one column and counts as
// one in the size of a text.
const std::string kDegree = "\xF8";
const std::string kRoot = "\xFB";

// A text expected to start at a row and column, both counted from 1, on the page of one wait.
struct Placed {
  std::size_t wait;
  int row;
  int column;
  std::string text;
};

// Adds nothing to the base class; it gives these tests a suite name of their own to instantiate.
class TrigPages : public TrigLessonTest {};

INSTANTIATE_TEST_SUITE_P(BothAdapters, TrigPages, ::testing::ValuesIn(kBothAdapters), adapterName);

TEST_P(TrigPages, EveryScreenOpensWithTheHeadingAndNothingScrolls) {
  for (std::size_t wait = 0; wait < run_.waits.size(); ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& page = at(wait);
    EXPECT_EQ(trimmedRow(page, 1), "");
    EXPECT_EQ(trimmedRow(page, 2), fromColumn(19, kHeading));
    EXPECT_EQ(trimmedRow(page, 3), "");
    const std::string prompt = wait == s_.adapterPrompt ? "Press C or E to continue" : "Press any key to continue";
    EXPECT_EQ(trimmedRow(page, 25), fromColumn(26, prompt));
    EXPECT_EQ(page.cursor.row, 25);
    // One blank separates the prompt from the cursor: the 25 characters of the usual prompt fill
    // columns 26 to 50, and the cursor waits in column 52.
    EXPECT_EQ(page.cursor.column, 26 + static_cast<int>(prompt.size()) + 1);
  }
}

TEST_P(TrigPages, TheAdapterKeyChoosesTheModeOfEveryFigureScreen) {
  EXPECT_EQ(at(s_.adapterPrompt).mode, DisplayMode::Text);
  // The first star of the heading stands in column 19, so this cell carries the heading's colours.
  EXPECT_EQ(at(s_.adapterPrompt).cell(2, 19).foreground, 14);
  EXPECT_EQ(at(s_.adapterPrompt).cell(2, 19).background, 1);
  const DisplayMode graphics = GetParam().ega ? DisplayMode::Ega : DisplayMode::Cga;
  for (std::size_t wait = s_.coordinateSystem; wait < run_.waits.size(); ++wait)
    EXPECT_EQ(at(wait).mode, graphics) << wait;
  EXPECT_FALSE(run_.keysExhausted);
  // The last state is compared too, so the lesson must still be in its graphics mode when it ends.
  EXPECT_EQ(run_.last.mode, graphics);
}

TEST_P(TrigPages, PlaceTheirLabelsAtTheirCells) {
  const Placed cases[] = {
      {s_.coordinateSystem, 7, 42, "Y"},
      {s_.coordinateSystem, 13, 64, "X"},
      {s_.ratios, 7, 42, "Y"},
      {s_.ratios, 13, 64, "X"},
      {s_.ratios, 11, 45, "R"},
      {s_.ratios, 12, 53, "Y"},
      {s_.ratios, 14, 48, "X"},
      {s_.ratios, 13, 42, "A"},
      {s_.quadrants, 7, 42, "Y"},
      {s_.quadrants, 13, 64, "X"},
      {s_.quadrants, 11, 36, "R"},
      {s_.quadrants, 11, 27, "Y"},
      {s_.quadrants, 14, 32, "X"},
      {s_.quadrants, 12, 42, "A"},
      {s_.quadrants, 7, 4, "sine  = Y/R"},
      {s_.quadrants, 8, 2, "cosine  = X/R"},
      {s_.quadrants, 9, 2, "tangent = Y/X"},
      {s_.quadrants + 2, 7, 19, "II"},
      {s_.quadrants + 2, 7, 49, "I"},
      {s_.quadrants + 2, 15, 18, "III"},
      {s_.quadrants + 2, 15, 49, "IV"},
      {s_.quadrants + 2, 8, 64, "I  II  III  IV"},
      {s_.quadrants + 2, 9, 53, "sine       +   +   -   -"},
      {s_.quadrants + 2, 10, 53, "cosine     +   -   -   +"},
      {s_.quadrants + 2, 11, 53, "tangent    +   -   +   -"},
      {s_.triangles, 17, 25, kRoot + "3"},
      {s_.triangles, 13, 56, "1"},
      {s_.triangles, 13, 38, "1"},
      {s_.triangles, 13, 44, kRoot + "2"},
      {s_.triangles, 13, 19, "2"},
      {s_.triangles, 17, 50, "1"},
      {s_.triangles, 15, 19, "30" + kDegree},
      {s_.triangles, 11, 35, "60" + kDegree},
      {s_.triangles, 15, 44, "45" + kDegree},
      {s_.triangles, 11, 53, "45" + kDegree},
      {s_.river, 10, 35, "River"},
      {s_.river, 9, 5, "sine ( 4.1" + kDegree + " ) = .071497"},
      {s_.river, 10, 3, "cosine ( 4.1" + kDegree + " ) = .99744"},
      {s_.river, 11, 2, "tangent ( 4.1" + kDegree + " ) = .071680"},
      {s_.river, 9, 51, "sine = Y/R"},
      {s_.river, 10, 49, "cosine = X/R"},
      {s_.river, 11, 48, "tangent = Y/X"},
      {s_.river, 15, 8, "Engineer ."},
      {s_.river, 14, 25, "A = 4.1" + kDegree},
      {s_.river, 15, 58, "Truck = 25 feet long"},
  };
  // Each label must stand alone: besides the text itself, the cells just before and after it must
  // be blank, which catches a label that is longer than listed or runs into another. The truck
  // label has 20 characters from column 58, so the cell after it is column 78.
  for (const Placed& c : cases) {
    SCOPED_TRACE("wait " + std::to_string(c.wait) + " row " + std::to_string(c.row) + ": " + c.text);
    const Snapshot& page = at(c.wait);
    EXPECT_EQ(textAt(page, c.row, c.column, c.text.size()), c.text);
    // A label in column 1 has no cell before it, and one that ends in the last column has none
    // after it.
    if (c.column > 1) {
      EXPECT_EQ(page.cell(c.row, c.column - 1).code, ' ');
    }
    const int after = c.column + static_cast<int>(c.text.size());
    if (after <= kColumns) {
      EXPECT_EQ(page.cell(c.row, after).code, ' ');
    }
  }
}

TEST_P(TrigPages, ShowTheirFixedRowsWholeAndNothingElseOnThem) {
  // The blanks put the 0 in column 41 and the right-hand label in columns 72 to 79. The string
  // brings its own leading blanks, which is why it is placed from column 1.
  const std::string axisLabels = "    -360" + std::string(32, ' ') + "0" + std::string(30, ' ') + "360 deg.";
  std::vector<Placed> rows = {
      {s_.adapterPrompt, 20, 3, "( from this point on graphics are needed Press C for CGA or E for EGA)"},
      {s_.coordinateSystem + 1, 20, 2, "For trigonometry we consider that angles start from zero as shown."},
      {s_.ratios + 1, 24, 2, "Pythagoras' Theorem: R*R = X*X + Y*Y"},
      {s_.ratios + 2, 19, 2, "Let's look at the cosine."},
      {s_.ratios + 3, 19, 2, "Let's look at the tangent."},
      {s_.ratios + 4, 19, 1, ""},
      {s_.triangles, 18, 5,
       "sine 30" + kDegree + " = 1/2       sine 60" + kDegree + " = " + kRoot + "3/2             sine 45" + kDegree +
           " = 1/" + kRoot + "2"},
      {s_.triangles, 19, 3,
       "cosine 30" + kDegree + " = " + kRoot + "3/2    cosine 60" + kDegree + " = 1/2            cosine 45" + kDegree +
           " = 1/" + kRoot + "2"},
      {s_.triangles, 20, 2,
       "tangent 30" + kDegree + " = 1/" + kRoot + "3   tangent 60" + kDegree + " = " + kRoot +
           "3            tangent 45" + kDegree + " = 1"},
      {s_.river, 8, 1, ""},
      {s_.river + 1, 24, 2, "Then river = truck/.071680 = 25/.07168 = 348.8 feet."},
      {s_.river + 2, 24, 2, "the length of R? (answer = 349.7 feet)"},
  };
  // All ten plots share the axis labels in row 23 and differ in the caption below.
  for (std::size_t plot = 0; plot < 10; ++plot) {
    rows.push_back({s_.firstPlot + plot, 24, 2, kPlotCaptions[plot]});
    rows.push_back({s_.firstPlot + plot, 23, 1, axisLabels});
  }
  for (const Placed& c : rows) {
    SCOPED_TRACE("wait " + std::to_string(c.wait) + " row " + std::to_string(c.row) + ": " + c.text);
    // An empty text in the table stands for a row that must be blank.
    EXPECT_EQ(trimmedRow(at(c.wait), c.row), c.text.empty() ? "" : fromColumn(c.column, c.text));
  }
  // The further question runs over two rows: row 23 ends with these seven characters and row 24,
  // checked above, goes on with the length of R.
  const std::string lastRowOfQuestion = trimmedRow(at(s_.river + 2), 23);
  EXPECT_EQ(lastRowOfQuestion.substr(lastRowOfQuestion.size() - 7), "What is");
}

TEST_P(TrigPages, KeepThePlotLabelsOutsideThePlotsForAllTen) {
  // The wait field is not used here, since the loop supplies the plot. Whole rows are compared, so
  // nothing else may print text beside these labels.
  const Placed labels[] = {{0, 22, 2, "-1"}, {0, 7, 2, "+1"}, {0, 15, 1, "0.0"}};
  for (std::size_t plot = 0; plot < 10; ++plot) {
    for (const Placed& label : labels) {
      SCOPED_TRACE("plot " + std::to_string(plot + 1) + ": " + label.text);
      EXPECT_EQ(trimmedRow(at(s_.firstPlot + plot), label.row), fromColumn(label.column, label.text));
    }
  }
  // The page before the plots holds its text above row 7, and no plot label may be there yet.
  for (int row = 7; row <= 24; ++row) EXPECT_EQ(trimmedRow(at(s_.plotIntroduction), row), "") << row;
}

TEST_P(TrigPages, FillTheProseRowsFromTheirColumnAndLeaveTheOthersBlank) {
  struct Paragraph {
    std::size_t wait;
    int firstRow;
    int lastRow;
    int column;
  };
  const Paragraph paragraphs[] = {
      {s_.adapterPrompt, 5, 9, 2},
      {s_.adapterPrompt, 11, 14, 2},
      {s_.adapterPrompt, 16, 18, 2},
      {s_.coordinateSystem, 4, 5, 3},
      {s_.coordinateSystem + 2, 21, 22, 2},
      {s_.ratios, 4, 5, 3},
      {s_.ratios + 1, 21, 23, 2},
      {s_.ratios + 2, 16, 18, 2},
      {s_.ratios + 3, 16, 18, 2},
      {s_.ratios + 4, 16, 18, 2},
      {s_.ratios + 5, 16, 19, 2},
      {s_.quadrants, 4, 5, 3},
      {s_.quadrants + 1, 21, 23, 2},
      {s_.quadrants + 2, 21, 23, 2},
      {s_.triangles, 4, 7, 3},
      {s_.triangles, 21, 23, 2},
      {s_.river, 4, 6, 3},
      {s_.river, 21, 23, 2},
      {s_.river + 1, 21, 23, 2},
      {s_.river + 2, 21, 23, 2},
      {s_.plotIntroduction, 4, 6, 3},
      {s_.closingPage, 4, 6, 3},
      {s_.closingPage, 9, 11, 3},
  };
  // The wording is not compared, just where each row starts. A blank row also fails, because the
  // search then finds no position at all.
  for (const Paragraph& p : paragraphs) {
    for (int row = p.firstRow; row <= p.lastRow; ++row) {
      SCOPED_TRACE("wait " + std::to_string(p.wait) + " row " + std::to_string(row));
      const std::string text = trimmedRow(at(p.wait), row);
      // Columns count from 1 and string positions from 0, so a paragraph in column 3 starts at
      // position 2.
      EXPECT_EQ(text.find_first_not_of(' '), static_cast<std::size_t>(p.column - 1));
    }
  }
  struct BlankRows {
    std::size_t wait;
    std::vector<int> rows;
  };
  // Rows 7 and 13 are left out for the coordinate system because they hold the Y and X labels.
  const BlankRows blanks[] = {
      {s_.adapterPrompt, {4, 10, 15, 19, 21, 22, 23, 24}},
      {s_.coordinateSystem, {6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {s_.river, {7, 8}},
      {s_.closingPage, {7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
  };
  for (const BlankRows& b : blanks)
    for (int row : b.rows) EXPECT_EQ(trimmedRow(at(b.wait), row), "") << "wait " << b.wait << " row " << row;
}

TEST_P(TrigPages, GiveTheirFullRowsAllEightyColumns) {
  struct Lengths {
    std::size_t wait;
    std::vector<int> full;
    std::vector<int> shorter;
  };
  // Trailing blanks are trimmed before the size is taken, so 80 means that the last column holds a
  // character. The shorter rows show that the trimming works and that the full ones are no
  // accident of padding.
  const Lengths cases[] = {
      {s_.triangles, {6}, {4, 5, 7}},
      {s_.closingPage, {4, 5, 10}, {6, 9, 11}},
  };
  for (const Lengths& c : cases) {
    for (int row : c.full) EXPECT_EQ(trimmedRow(at(c.wait), row).size(), 80u) << "wait " << c.wait << " row " << row;
    for (int row : c.shorter) EXPECT_LT(trimmedRow(at(c.wait), row).size(), 80u) << "wait " << c.wait << " row " << row;
  }
}

}  // namespace
