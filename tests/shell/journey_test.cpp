#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/keys.h"
#include "shell/guide.h"
#include "shell/journey_link.h"
#include "shell/steered_backend.h"

#include "shell/guided_tour.h"
#include "support/key_name.h"

namespace {

std::string nameOf(const SectionWalk& walk) {
  return "section " + std::to_string(walk.choice) + " with " + walk.anyKey;
}

// The places of a journey from its end back to its first, the way Back goes.
std::vector<std::size_t> placesBackward(const Journey& journey) {
  std::vector<std::size_t> places;
  for (std::size_t at = journey.size(); at-- > 0;)
    if (journey.isPlace(at)) places.push_back(at);
  return places;
}

void expectShownAsFirst(const Tour& tour, const Visit& visit) {
  const auto first = tour.firstShown.find(visit.at);
  ASSERT_NE(first, tour.firstShown.end()) << "wait " << visit.at << " was never shown on the walk";
  EXPECT_TRUE(visit.frame == first->second.frame) << "wait " << visit.at << " rebuilt differs:\n"
                                                  << visit.frame.text() << "first shown:\n"
                                                  << first->second.frame.text();
  EXPECT_EQ(visit.title, first->second.title) << "wait " << visit.at;
}

// Each with the adapter key: c gives Cga, E gives Ega.
class Journey : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothAdapters, Journey, ::testing::Values("c", "E"), KeyName());

TEST_P(Journey, BackFromTheMenuRebuildsEveryPlaceOfEverySectionAsFirstShownThenForwardReturns) {
  for (const SectionWalk& walk : everySection(GetParam())) {
    SCOPED_TRACE(nameOf(walk));
    const Tour tour = takeTour(walk, {{Navigation::Back, true}, {Navigation::Forward, true}});
    std::vector<std::size_t> backward = placesBackward(tour.walked);
    ASSERT_GE(backward.size(), 3u);
    std::vector<std::size_t> seen;
    for (const Visit& visit : tour.afterLegs) {
      if (!seen.empty() && seen.back() == visit.at) continue;  // a navigation that changed nothing
      seen.push_back(visit.at);
      expectShownAsFirst(tour, visit);
    }
    // The history holds an entry for each place, showing the last wait
    // before the next place (a typed line with what was typed at it). Back
    // from the menu the walk ended at goes through every entry to the title
    // (the first place), emptying each typed line to its prompt on the way;
    // forward goes through them all again to that menu.
    const std::size_t last = tour.walked.size();
    std::vector<std::size_t> places(backward.rbegin(), backward.rend());
    if (!tour.firstShown.at(last).frame.cursor.visible) places.push_back(last);
    std::vector<std::size_t> expected;
    for (std::size_t i = places.size(); i-- > 0;) {
      const std::size_t shown = i + 1 < places.size() ? places[i + 1] - 1 : last;
      expected.push_back(shown);
      if (shown != places[i]) expected.push_back(places[i]);
    }
    expected.insert(expected.end(), places.begin() + 1, places.end());
    expected.push_back(tour.menuAgainAt);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(backward.back(), 1u) << "the title is the first place";
  }
}

TEST_P(Journey, MenuFromTheFarthestPlaceOfEachSectionRebuildsTheMenu) {
  for (const SectionWalk& walk : everySection(GetParam())) {
    SCOPED_TRACE(nameOf(walk));
    // One Back from the menu after the section is the section's last place.
    const Tour tour = takeTour(walk, {{Navigation::Menu, false}, {Navigation::Menu, false}}, 1);
    ASSERT_EQ(tour.afterLegs.size(), 3u);
    EXPECT_NE(tour.afterLegs[0].title.find(" - page "), std::string::npos) << tour.afterLegs[0].title;
    const Visit& menu = tour.afterLegs[1];
    EXPECT_EQ(menu.at, 2u) << "the menu is the wait after the opening's and the title's";
    EXPECT_EQ(menu.title, "Axiomatica - Main Menu");
    expectShownAsFirst(tour, menu);
    EXPECT_EQ(tour.afterLegs[2].at, menu.at) << "the menu from the menu changes nothing";
  }
}

// Every pass of the menu finds the same screen, so a place of a section's
// second run is rebuilt from the menu as it was first shown in its first.
TEST_P(Journey, AfterEverySectionTwiceBackRebuildsEveryPlaceAsFirstShown) {
  std::vector<SectionWalk> walks = everySection(GetParam());
  const std::vector<SectionWalk> again = walks;
  walks.insert(walks.end(), again.begin(), again.end());
  SteeredBackend backend;
  Guide guide(backend);
  std::map<std::string, KeptFrame> firstShown;  // by the link of the journey to the wait
  std::set<std::string> places;
  std::vector<std::pair<std::string, KeptFrame>> visits;  // after each Back
  std::size_t next = 0, entry = 0;
  const SectionWalk* walk = nullptr;
  std::deque<std::string> typing;
  bool goingBack = false;
  backend.next = [&](const KeptFrame& shown) -> SteeredBackend::Action {
    const std::string link = linkOf(guide.journey());
    if (goingBack) {
      if (!visits.empty() && visits.back().first == link) return SteeredBackend::Action::closeProgram();
      visits.emplace_back(link, shown);
      return SteeredBackend::Action::go(Navigation::Back);
    }
    firstShown.try_emplace(link, shown);
    if (backend.waitKind != WaitKind::LineGoingOn && !guide.journey().empty()) places.insert(link);
    if (backend.waitKind == WaitKind::Menu) {
      if (next == walks.size()) {
        goingBack = true;
        return SteeredBackend::Action::go(Navigation::Back);
      }
      walk = &walks[next++];
      entry = 0;
      return SteeredBackend::Action::press(std::to_string(walk->choice));
    }
    if (typesLine(backend.waitKind)) {
      if (typing.empty()) {
        for (char c : entry < walk->entries.size() ? walk->entries[entry++] : std::string()) typing.emplace_back(1, c);
        typing.push_back(keys::ordinary(keys::kEnter));
      }
      std::string key = typing.front();
      typing.pop_front();
      return SteeredBackend::Action::press(key);
    }
    return SteeredBackend::Action::press(walk ? walk->anyKey : " ");
  };
  EXPECT_EQ(runGuided(guide), 0);
  std::set<std::string> visited;
  for (const auto& [link, frame] : visits) {
    SCOPED_TRACE(link);
    visited.insert(link);
    ASSERT_TRUE(firstShown.count(link));
    EXPECT_TRUE(frame == firstShown.at(link)) << frame.text() << "first shown:\n" << firstShown.at(link).text();
  }
  for (const std::string& place : places) EXPECT_TRUE(visited.count(place)) << place << " was not gone back to";
  EXPECT_EQ(journeyOfLink(visits.back().first)->size(), 1u) << "back to the title";
}

TEST(JourneyTitle, NamesTheSectionAndCountsItsPages) {
  const Tour tour = takeTour(everySection("E")[1], {});
  struct Case {
    std::size_t at;
    std::string title;
  };
  const Case cases[] = {
      {0, "Axiomatica"},
      {1, "Axiomatica"},
      {2, "Axiomatica - Main Menu"},
      {3, "Axiomatica - Geometry on a Plane - page 1"},
      {8, "Axiomatica - Geometry on a Plane - page 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_TRUE(tour.firstShown.count(c.at));
    EXPECT_EQ(tour.firstShown.at(c.at).title, c.title);
  }
}

}  // namespace
