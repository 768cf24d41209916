/*
 * Takes the program through one section, then steers it with navigations and notes what is shown
 * for tests to compare. A single callback, run once per wait, does this in stages: it walks until
 * the menu shows a second time, spends the extra Backs, works through the legs and closes the
 * program. Its state is in locals captured by reference, which outlast the run.
 */
#include "shell/guided_tour.h"

#include <gtest/gtest.h>

#include <deque>

#include "screen/keys.h"
#include "shell/guide.h"
#include "shell/steered_backend.h"

namespace {

using Action = SteeredBackend::Action;

bool showsMenu(const KeptFrame& frame) { return frame.row(4).find("Main Menu") != std::string::npos; }

}  // namespace

Tour takeTour(const SectionWalk& walk, const std::vector<Leg>& legs, std::size_t backsAfterWalk) {
  SteeredBackend backend;
  Guide guide(backend);
  Tour tour;
  bool leftMenu = false;
  bool walking = true;
  std::size_t nextEntry = 0;
  std::deque<std::string> typing;
  std::size_t leg = 0;
  bool issued = false;
  std::optional<std::size_t> lastAt;
  std::size_t backsLeft = backsAfterWalk;

  backend.next = [&](const KeptFrame& shown) -> Action {
    const std::size_t at = guide.journey().size();
    if (walking) {
      tour.firstShown.try_emplace(at, Visit{at, shown, backend.title});
      // At any wait but the menu the journey is copied into walked, which thus ends as the journey
      // to the last wait before the menu returned.
      if (showsMenu(shown) && !shown.cursor.visible) {
        if (!leftMenu) {
          leftMenu = true;
          return Action::press(std::to_string(walk.choice));
        }
        walking = false;
        tour.menuAgainAt = at;
      } else if (tour.walked = guide.journey(); shown.cursor.visible) {
        if (typing.empty()) {
          // Past the last entry a line gets Enter alone. An entry of 30 goes out as 3, 0 and
          // Enter, over three waits.
          const std::string entry = nextEntry < walk.entries.size() ? walk.entries[nextEntry++] : "";
          for (char c : entry) typing.push_back(std::string(1, c));
          typing.push_back(keys::ordinary(keys::kEnter));
        }
        std::string key = typing.front();
        typing.pop_front();
        return Action::press(key);
      } else {
        return Action::press(walk.anyKey);
      }
    }
    if (backsLeft > 0) {
      --backsLeft;
      lastAt = at;
      return Action::go(Navigation::Back);
    }
    // Without extra Backs lastAt is still unset here at the walk's end, so that menu is not noted.
    // With them, the first visit is where the last Back led.
    if (lastAt) tour.afterLegs.push_back(Visit{at, shown, backend.title});
    const bool changedNothing = lastAt && *lastAt == at;
    // A repeated leg ends once the key count stays the same. Clearing issued stops this loop after
    // one step, so the next leg is sent from this same wait.
    while (leg < legs.size() && issued && (!legs[leg].untilItChangesNothing || changedNothing)) {
      ++leg;
      issued = false;
    }
    if (leg >= legs.size()) return Action::closeProgram();
    issued = true;
    lastAt = at;
    return Action::go(legs[leg].navigation);
  };
  EXPECT_EQ(runGuided(guide), 0);
  tour.presents = backend.presents;
  return tour;
}

std::vector<SectionWalk> everySection(const std::string& anyKey) {
  std::vector<std::string> polygons;
  for (int sides = 3; sides <= 12; ++sides) polygons.push_back(std::to_string(sides));
  polygons.push_back("q");
  std::vector<std::string> answers;
  // Each of the ten angles takes three typed lines, S, the angle and an empty one, so with Q there
  // are 31.
  for (const char* angle : {"30", "45", "60", "90", "120", "-30", "1E3", "0", "7.5", "360"})
    for (const char* step : {"S", angle, ""}) answers.push_back(step);
  answers.push_back("Q");
  return {
      {1, anyKey, {}}, {2, anyKey, polygons}, {3, anyKey, {}},      {4, anyKey, {}},
      {5, anyKey, {}}, {6, anyKey, {}},       {7, anyKey, answers}, {8, anyKey, {}},
  };
}
