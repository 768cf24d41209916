// Every page that shows a figure says in words what it shows, and only such
// pages do; the computed figures say what their pictures show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "sections/page_layout.h"
#include "sections/sections.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/figure_pixels.h"
#include "support/page_finder.h"

namespace {

struct Lesson {
  const char* name;
  void (*run)(Screen&);
  std::string keys;  // the adapter's among them, and enough to reach the lesson's end
};

std::string pauses(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += " a";
  return keys;
}

// The plotter takes refused counts too, after which the last figure stays:
// one short, and one so long that the page is drawn afresh.
std::string planeKeys(const std::string& adapterKey) {
  return "a a " + adapterKey + pauses(13) + " \"7\" Enter a \"2\" Enter \"" + std::string(40, 'x') +
         "\" Enter \"3.5\" Enter a \"1000\" Enter a q Enter a";
}

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class FigureDescriptions : public testing::TestWithParam<Lesson> {};

TEST_P(FigureDescriptions, AreSaidOnEveryPageThatShowsAFigureAndOnNoOther) {
  const Lesson& lesson = GetParam();
  const HeadlessRun run = page_checks::runSection(lesson.run, lesson.keys);
  ASSERT_FALSE(run.keysExhausted);
  ASSERT_EQ(run.said.size(), run.waits.size());
  int figurePages = 0;
  for (std::size_t wait = 0; wait < run.waits.size(); ++wait) {
    const bool figure = !figurePixels(run.waits[wait]).empty();
    figurePages += figure ? 1 : 0;
    EXPECT_EQ(!run.said[wait].empty(), figure) << "wait " << wait << " says \"" << run.said[wait] << "\"";
  }
  EXPECT_GT(figurePages, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, FigureDescriptions,
                         testing::Values(Lesson{"PlaneCga", runPlaneGeometryLesson, planeKeys("c")},
                                         Lesson{"PlaneEga", runPlaneGeometryLesson, planeKeys("e")},
                                         // The solid lesson asks for the adapter on its second page,
                                         // the trigonometry lesson on its first.
                                         Lesson{"SolidCga", runSolidGeometryLesson, "a c" + pauses(7)},
                                         Lesson{"SolidEga", runSolidGeometryLesson, "a e" + pauses(7)},
                                         Lesson{"TrigCga", runTrigLesson, "c" + pauses(40)},
                                         Lesson{"TrigEga", runTrigLesson, "e" + pauses(40)}),
                         [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

// --- The plotter -------------------------------------------------------------

struct PolygonCase {
  const char* typed;
  const char* sidesWords;  // as the description gives the count
  const char* shapeWords;  // what it says of the shape
};

class PolygonDescription : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonDescription, GivesTheCountAndTheAngleThePagePrints) {
  const PolygonCase& polygon = GetParam();
  const HeadlessRun run =
      page_checks::runSection(runPlaneGeometryLesson, "a a e" + pauses(13) + " \"" + polygon.typed + "\" Enter a q");
  const std::size_t shown = waitShowing(run.waits, "The interior angles are each equal to", 23, 2);
  const std::string& said = run.said[shown];
  const std::string angleRow = run.waits[shown].row(23);
  const std::string printedAngle = angleRow.substr(angleRow.find("to ") + 3);
  const std::string angle =
      printedAngle.substr(printedAngle.find_first_not_of(' '),
                          printedAngle.find_last_not_of(' ') - printedAngle.find_first_not_of(' ') + 1);
  EXPECT_NE(said.find("A regular polygon of " + std::string(polygon.sidesWords) + " sides"), std::string::npos) << said;
  EXPECT_NE(said.find(polygon.shapeWords), std::string::npos) << said;
  EXPECT_NE(said.find("Each interior angle is " + angle + " degrees."), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Counts, PolygonDescription,
                         testing::Values(PolygonCase{"3", "3", "one corner pointing right"},
                                         PolygonCase{"7", "7", "one corner pointing right"},
                                         PolygonCase{"1000", "1000", "looks almost like a circle"},
                                         PolygonCase{"3.5", "3.5", "Only 3 whole sides are drawn"}));

// --- The plots -----------------------------------------------------------------

// The Ega plotting area, in native pixels, and its world: A / 36 from -10 to
// 10 across, the value from -1 to 1 upward.
constexpr int kLeft = 40, kTop = 90, kRight = 600, kBottom = 300;

int pixelX(int degrees) { return kLeft + static_cast<int>((degrees / 36.0 + 10) / 20 * (kRight - kLeft) + 0.5); }
int pixelY(double value) { return kTop + static_cast<int>((1 - value) / 2 * (kBottom - kTop) + 0.5); }

bool curveNear(const Snapshot& screen, int x, int y) {
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (screen.pixel(x + dx, y + dy) == 15) return true;
  return false;
}

std::vector<int> anglesIn(const std::string& list) {
  std::vector<int> angles;
  const std::regex number("-?[0-9]+");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
    angles.push_back(std::stoi(it->str()));
  return angles;
}

class PlotDescription : public testing::TestWithParam<int> {};

// Every high and low the words name is a point of the plotted curve, and the
// curve passes through the axis wherever they say it crosses 0.
TEST_P(PlotDescription, NamesOnlyPointsThatThePictureShows) {
  const HeadlessRun run = trig_checks::runTrigLessonWith("e");
  const std::size_t wait = waitShowing(run.waits, trig_checks::kPlotCaptions[GetParam()]);
  const Snapshot& picture = run.waits[wait];
  const std::string& said = run.said[wait];
  ASSERT_NE(said.find("across the plotting area"), std::string::npos) << said;

  int points = 0;
  const std::regex turning("(?:rises|falls) to ([^.]*(?:\\.[0-9][^.]*)*)\\.");
  const std::regex valueAt("([+-]?\\.?[0-9.]+|0) at ((?:-?[0-9]+(?:, | and )?)+) degrees");
  for (auto sentence = std::sregex_iterator(said.begin(), said.end(), turning); sentence != std::sregex_iterator();
       ++sentence) {
    const std::string part = (*sentence)[1];
    for (auto group = std::sregex_iterator(part.begin(), part.end(), valueAt); group != std::sregex_iterator();
         ++group) {
      const double value = std::stod((*group)[1]);
      for (int degrees : anglesIn((*group)[2])) {
        ++points;
        EXPECT_TRUE(curveNear(picture, pixelX(degrees), pixelY(value)))
            << "no curve at " << value << ", " << degrees << " degrees: " << said;
      }
    }
  }
  const std::regex crossing("crosses 0 [^.]*?at ([^.]*) degrees\\.");
  for (auto sentence = std::sregex_iterator(said.begin(), said.end(), crossing); sentence != std::sregex_iterator();
       ++sentence) {
    for (int degrees : anglesIn((*sentence)[1])) {
      ++points;
      EXPECT_TRUE(curveNear(picture, pixelX(degrees), pixelY(0.05)) &&
                  curveNear(picture, pixelX(degrees), pixelY(-0.05)))
          << "the curve does not cross 0 at " << degrees << " degrees: " << said;
    }
  }
  EXPECT_GT(points, 0) << said;
}

INSTANTIATE_TEST_SUITE_P(TenPlots, PlotDescription, testing::Range(0, 10));

}  // namespace
