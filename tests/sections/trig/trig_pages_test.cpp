#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/page_layout.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

const std::string kHeading = "***   Introduction to Trigonometry   ***";
const std::string kDegree = "\xF8";
const std::string kRoot = "\xFB";

std::string fromColumn(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

struct Placed {
  std::size_t wait;
  int row;
  int column;
  std::string text;
};

class TrigPages : public ::testing::TestWithParam<Adapter> {
 protected:
  void SetUp() override {
    run_ = runTrigLessonWith(GetParam().key);
    ASSERT_EQ(run_.waits.size(), std::size_t{kWaitCount});
  }
  const Snapshot& at(std::size_t wait) const { return run_.waits[wait]; }
  HeadlessRun run_;
};

INSTANTIATE_TEST_SUITE_P(EachAdapterKey, TrigPages,
                         ::testing::Values(Adapter{"c", false}, Adapter{"E", true}, Adapter{"e", true},
                                           Adapter{"Enter", false}, Adapter{"Up", false}),
                         [](const auto& info) { return std::string(info.param.key) + (info.param.ega ? "Ega" : "Cga"); });

TEST_P(TrigPages, EveryScreenOpensWithTheHeadingAndNothingScrolls) {
  for (std::size_t wait = 0; wait < kWaitCount; ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& page = at(wait);
    EXPECT_EQ(trimmedRow(page, 1), "");
    EXPECT_EQ(trimmedRow(page, 2), fromColumn(19, kHeading));
    EXPECT_EQ(trimmedRow(page, 3), "");
    const std::string prompt = wait == kAdapterPrompt ? "Press C or E to continue" : "Press any key to continue";
    EXPECT_EQ(trimmedRow(page, 25), fromColumn(26, prompt));
    EXPECT_EQ(page.cursor.row, 25);
    EXPECT_EQ(page.cursor.column, 26 + static_cast<int>(prompt.size()) + 1);
  }
}

TEST_P(TrigPages, TheAdapterKeyChoosesTheModeOfEveryFigureScreen) {
  EXPECT_EQ(at(kAdapterPrompt).mode, DisplayMode::Text);
  EXPECT_EQ(at(kAdapterPrompt).cell(2, 19).foreground, 14);
  EXPECT_EQ(at(kAdapterPrompt).cell(2, 19).background, 1);
  const DisplayMode graphics = GetParam().ega ? DisplayMode::Ega : DisplayMode::Cga;
  for (std::size_t wait = kCoordinateSystem; wait < kWaitCount; ++wait) EXPECT_EQ(at(wait).mode, graphics) << wait;
  EXPECT_FALSE(run_.keysExhausted);
  EXPECT_EQ(run_.last.mode, graphics);
}

TEST_P(TrigPages, PlaceTheirLabelsAtTheirCells) {
  const Placed cases[] = {
      {kCoordinateSystem, 7, 42, "Y"}, {kCoordinateSystem, 13, 64, "X"},
      {kRatios, 7, 42, "Y"}, {kRatios, 13, 64, "X"}, {kRatios, 11, 45, "R"}, {kRatios, 12, 53, "Y"},
      {kRatios, 14, 48, "X"}, {kRatios, 13, 42, "A"},
      {kQuadrants, 7, 42, "Y"}, {kQuadrants, 13, 64, "X"}, {kQuadrants, 11, 36, "R"}, {kQuadrants, 11, 27, "Y"},
      {kQuadrants, 14, 32, "X"}, {kQuadrants, 12, 42, "A"},
      {kQuadrants, 7, 4, "sine  = Y/R"}, {kQuadrants, 8, 2, "cosine  = X/R"}, {kQuadrants, 9, 2, "tangent = Y/X"},
      {kQuadrants + 2, 7, 19, "II"}, {kQuadrants + 2, 7, 49, "I"}, {kQuadrants + 2, 15, 18, "III"},
      {kQuadrants + 2, 15, 49, "IV"}, {kQuadrants + 2, 8, 64, "I  II  III  IV"},
      {kQuadrants + 2, 9, 53, "sine       +   +   -   -"}, {kQuadrants + 2, 10, 53, "cosine     +   -   -   +"},
      {kQuadrants + 2, 11, 53, "tangent    +   -   +   -"},
      {kTriangles, 17, 25, kRoot + "3"}, {kTriangles, 13, 56, "1"}, {kTriangles, 13, 38, "1"},
      {kTriangles, 13, 44, kRoot + "2"}, {kTriangles, 13, 19, "2"}, {kTriangles, 17, 50, "1"},
      {kTriangles, 15, 19, "30" + kDegree}, {kTriangles, 11, 35, "60" + kDegree}, {kTriangles, 15, 44, "45" + kDegree},
      {kTriangles, 11, 53, "45" + kDegree},
      {kRiver, 10, 35, "River"}, {kRiver, 9, 5, "sine ( 4.1" + kDegree + " ) = .071497"},
      {kRiver, 10, 3, "cosine ( 4.1" + kDegree + " ) = .99744"}, {kRiver, 11, 2, "tangent ( 4.1" + kDegree + " ) = .071680"},
      {kRiver, 9, 51, "sine = Y/R"}, {kRiver, 10, 49, "cosine = X/R"}, {kRiver, 11, 48, "tangent = Y/X"},
      {kRiver, 15, 8, "Engineer ."}, {kRiver, 14, 25, "A = 4.1" + kDegree}, {kRiver, 15, 55, "Truck = 25 feet long"},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE("wait " + std::to_string(c.wait) + " row " + std::to_string(c.row) + ": " + c.text);
    const Snapshot& page = at(c.wait);
    EXPECT_EQ(textAt(page, c.row, c.column, c.text.size()), c.text);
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
  const std::string axisLabels = "    -360" + std::string(32, ' ') + "0" + std::string(30, ' ') + "360 deg.";
  const std::string captions[] = {
      "The above plot is of sin (A) for A = -360 degrees to + 360 degrees.",
      "The above plot is of cos (A) for A = -360 degrees to + 360 degrees.",
      "The above plot is of cos (A) and sin (A) for A = -360 degrees to + 360 degrees.",
      "The above plot is of tan (A) for A = -360 degrees to + 360 degrees.",
      "The above plot is of sin (A/2) for A = -360 degrees to + 360 degrees.",
      "The above plot is of sin (A*2) for A = -360 degrees to + 360 degrees.",
      "The above plot is of sin (A*2) - sin (A/2) for A = -360 degrees to + 360 deg.",
      "The above plot is of sin (A*2) -  A/2000 for A = -360 degrees to + 360 deg.",
      "The above plot is of sin (A*2) * cos (A/2) for A = -360 degrees to + 360 deg.",
      "The above is sin (A) and  sin (A+35) for A = -360 degrees to + 360 deg.",
  };
  std::vector<Placed> rows = {
      {kAdapterPrompt, 20, 3, "( from this point on graphics are needed Press C for CGA or E for EGA)"},
      {kCoordinateSystem + 1, 20, 2, "For trigonometry we consider that angles start from zero as shown."},
      {kRatios + 1, 24, 2, "Pythagoras' Theorem: R*R = X*X + Y*Y"},
      {kRatios + 2, 19, 2, "Let's look at the cosine."},
      {kRatios + 3, 19, 2, "Let's look at the tangent."},
      {kRatios + 4, 19, 1, ""},
      {kTriangles, 18, 5, "sine 30" + kDegree + " = 1/2       sine 60" + kDegree + " = " + kRoot + "3/2             sine 45" +
                              kDegree + " = 1/" + kRoot + "2"},
      {kTriangles, 19, 3, "cosine 30" + kDegree + " = " + kRoot + "3/2    cosine 60" + kDegree +
                              " = 1/2            cosine 45" + kDegree + " = 1/" + kRoot + "2"},
      {kTriangles, 20, 2, "tangent 30" + kDegree + " = 1/" + kRoot + "3   tangent 60" + kDegree + " = " + kRoot +
                              "3            tangent 45" + kDegree + " = 1"},
      {kRiver, 8, 1, ""},
      {kRiver + 1, 24, 2, "Then river = truck/.071680 = 25/.07168 = 348.8 feet."},
      {kRiver + 2, 24, 2, "the length of R? (answer = 349.7 feet)"},
  };
  for (std::size_t plot = 0; plot < 10; ++plot) {
    rows.push_back({kFirstPlot + plot, 24, 2, captions[plot]});
    rows.push_back({kFirstPlot + plot, 23, 1, axisLabels});
  }
  for (const Placed& c : rows) {
    SCOPED_TRACE("wait " + std::to_string(c.wait) + " row " + std::to_string(c.row) + ": " + c.text);
    EXPECT_EQ(trimmedRow(at(c.wait), c.row), c.text.empty() ? "" : fromColumn(c.column, c.text));
  }
  const std::string lastRowOfQuestion = trimmedRow(at(kRiver + 2), 23);
  EXPECT_EQ(lastRowOfQuestion.substr(lastRowOfQuestion.size() - 7), "What is");
}

TEST_P(TrigPages, KeepThePlotLabelsOutsideThePlotsForAllTen) {
  const Placed labels[] = {{0, 22, 2, "-1"}, {0, 7, 2, "+1"}, {0, 15, 1, "0.0"}};
  for (std::size_t plot = 0; plot < 10; ++plot) {
    for (const Placed& label : labels) {
      SCOPED_TRACE("plot " + std::to_string(plot + 1) + ": " + label.text);
      EXPECT_EQ(trimmedRow(at(kFirstPlot + plot), label.row), fromColumn(label.column, label.text));
    }
  }
  for (int row = 7; row <= 24; ++row) EXPECT_EQ(trimmedRow(at(kPlotIntroduction), row), "") << row;
}

TEST_P(TrigPages, FillTheProseRowsFromTheirColumnAndLeaveTheOthersBlank) {
  struct Paragraph {
    std::size_t wait;
    int firstRow;
    int lastRow;
    int column;
  };
  const Paragraph paragraphs[] = {
      {kAdapterPrompt, 5, 9, 2}, {kAdapterPrompt, 11, 14, 2}, {kAdapterPrompt, 16, 18, 2},
      {kCoordinateSystem, 4, 5, 3}, {kCoordinateSystem + 2, 21, 22, 2},
      {kRatios, 4, 5, 3}, {kRatios + 1, 21, 23, 2}, {kRatios + 2, 16, 18, 2}, {kRatios + 3, 16, 18, 2},
      {kRatios + 4, 16, 18, 2}, {kRatios + 5, 16, 19, 2},
      {kQuadrants, 4, 5, 3}, {kQuadrants + 1, 21, 23, 2}, {kQuadrants + 2, 21, 23, 2},
      {kTriangles, 4, 7, 3}, {kTriangles, 21, 23, 2},
      {kRiver, 4, 6, 3}, {kRiver, 21, 23, 2}, {kRiver + 1, 21, 23, 2}, {kRiver + 2, 21, 23, 2},
      {kPlotIntroduction, 4, 6, 3}, {kClosingPage, 4, 6, 3}, {kClosingPage, 9, 11, 3},
  };
  for (const Paragraph& p : paragraphs) {
    for (int row = p.firstRow; row <= p.lastRow; ++row) {
      SCOPED_TRACE("wait " + std::to_string(p.wait) + " row " + std::to_string(row));
      const std::string text = trimmedRow(at(p.wait), row);
      EXPECT_EQ(text.find_first_not_of(' '), static_cast<std::size_t>(p.column - 1));
    }
  }
  struct BlankRows {
    std::size_t wait;
    std::vector<int> rows;
  };
  const BlankRows blanks[] = {
      {kAdapterPrompt, {4, 10, 15, 19, 21, 22, 23, 24}},
      {kCoordinateSystem, {6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {kRiver, {7, 8}},
      {kClosingPage, {7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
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
  const Lengths cases[] = {
      {kTriangles, {6}, {4, 5, 7}},
      {kClosingPage, {4, 5, 10}, {6, 9, 11}},
  };
  for (const Lengths& c : cases) {
    for (int row : c.full) EXPECT_EQ(trimmedRow(at(c.wait), row).size(), 80u) << "wait " << c.wait << " row " << row;
    for (int row : c.shorter) EXPECT_LT(trimmedRow(at(c.wait), row).size(), 80u) << "wait " << c.wait << " row " << row;
  }
}

}  // namespace
