#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen/frame.h"
#include "screen/platform.h"
#include "shell/journey.h"

// A walk through one section as a learner takes it: from the start to its
// menu choice, then every wait answered (a pause or a question with
// `anyKey`, each typed line with the next of `entries` and Enter) until the
// menu shows again.
struct SectionWalk {
  int choice;
  std::string anyKey;  // "c" or "E": also the answer to the adapter question
  std::vector<std::string> entries;
};

// What the user does once the walk is over: `navigation` once, or again and
// again until it changes nothing.
struct Leg {
  Navigation navigation;
  bool untilItChangesNothing;
};

struct Visit {
  std::size_t at;  // the wait the program stands at: the number of keys taken
  KeptFrame frame;
  std::string title;
};

struct Tour {
  std::map<std::size_t, Visit> firstShown;  // the walk: each wait as first shown
  Journey walked;                           // the journey to the section's last wait
  std::size_t menuAgainAt = 0;              // the keys to the menu the walk ends at
  std::vector<Visit> afterLegs;             // each wait after a navigation
  int presents = 0;                         // frames presented, in all
};

// Runs the whole program through a Guide on a steered backend: the walk, then
// the legs, then the user closes it.
Tour takeTour(const SectionWalk& walk, const std::vector<Leg>& legs, std::size_t backsAfterWalk = 0);

// The walks of every section, for one adapter key.
std::vector<SectionWalk> everySection(const std::string& anyKey);
