/*
 * Runs the program through a Guide on a SteeredBackend with no user: at each wait a callback
 * returns the next key press or navigation, and once they run out it closes the program. Most
 * tests use runScripted, which notes what was shown at the waits, and pick the stops they compare
 * by position from the start or the end. The last two tests need no Guide and turn journeys into
 * links and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "shell/guide.h"
#include "shell/journey_link.h"
#include "shell/steered_backend.h"

namespace {

using Action = SteeredBackend::Action;

struct Stop {
  std::size_t at;  // the keys taken to the wait
  KeptFrame frame;
  int presents;  // frames presented since the stop before
  std::string title;
  std::string figure;  // the words for the figure shown
};

// Runs the program through a Guide with `actions` done one per wait (keys in
// the snapshot tool's tokens, or navigations), after following `link`, and
// notes every wait.
struct Scripted {
  std::vector<Stop> stops;
  std::vector<std::string> entries;  // what the Guide told the front end: "push LINK" or "replace LINK"
  // Counts a refusal by follow and a failure reported through onLinkFailed alike, so a test need
  // not know how a link failed.
  int linksFailed = 0;
};

std::vector<Action> keysOf(const std::string& script) {
  std::vector<Action> actions;
  for (std::string& k : parseKeyScript(script)) actions.push_back(Action::press(std::move(k)));
  return actions;
}

std::vector<Action> operator+(std::vector<Action> a, const std::vector<Action>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Gives one stop more than there are actions if the program runs that long, since the wait that
// closes it is noted too: 11 actions make 12 stops.
Scripted runScripted(const std::vector<Action>& actions, std::optional<std::string> link = std::nullopt) {
  SteeredBackend backend;
  Guide guide(backend);
  Scripted run;
  // Both callbacks are set before follow is called, so that nothing told while the link is
  // followed is missed.
  guide.onArrival = [&](const Journey& journey, bool newEntry) {
    run.entries.push_back((newEntry ? "push " : "replace ") + linkOf(journey));
  };
  guide.onLinkFailed = [&] { ++run.linksFailed; };
  if (link && !guide.follow(*link)) ++run.linksFailed;
  std::size_t next = 0;
  int presentsBefore = 0;
  backend.next = [&](const KeptFrame& shown) {
    // Noted before the next action is handed back, so a stop shows what the action before it led
    // to: stops[1] is the result of actions[0].
    run.stops.push_back(
        Stop{guide.journey().size(), shown, backend.presents - presentsBefore, backend.title, backend.figure});
    presentsBefore = backend.presents;
    return next < actions.size() ? actions[next++] : Action::closeProgram();
  };
  EXPECT_EQ(runGuided(guide), 0);
  return run;
}

// Nineteen keys: two reach the menu, 2 picks the section, E answers the adapter question that
// stands at 5 keys, and 13 more end at an empty prompt.
const std::vector<Action> kToPlotter = keysOf("a a 2 a a E a a a a a a a a a a a a a");
const Action kBack = Action::go(Navigation::Back);
const Action kForward = Action::go(Navigation::Forward);
const Action kMenu = Action::go(Navigation::Menu);

TEST(Guide, BackInATypedLineGoesFirstToItsEmptyPromptThenToThePlaceBefore) {
  const Scripted run = runScripted(kToPlotter + keysOf("1 2") + std::vector{kBack, kBack});
  ASSERT_GE(run.stops.size(), 5u);
  // With 19 + 2 + 2 actions there are 24 stops. Counted from the end, the prompt is at index 19,
  // the typed line at 21, the emptied line at 22 and the place before at 23, which stands at 18
  // keys.
  const Stop& prompt = run.stops[run.stops.size() - 5];
  const Stop& typed = run.stops[run.stops.size() - 3];
  const Stop& emptyAgain = run.stops[run.stops.size() - 2];
  const Stop& before = run.stops.back();
  EXPECT_TRUE(prompt.frame.cursor.visible);
  EXPECT_EQ(typed.at, prompt.at + 2);
  EXPECT_EQ(emptyAgain.at, prompt.at);
  EXPECT_TRUE(emptyAgain.frame == prompt.frame);
  EXPECT_EQ(before.at, prompt.at - 1);
  EXPECT_FALSE(before.frame.cursor.visible);
}

TEST(Guide, ARebuiltPlaceIsPresentedOnceWhenItsLastKeyIsTaken) {
  const Scripted run = runScripted(kToPlotter + std::vector{kBack, kMenu});
  // The last two stops follow Back and Menu. Replaying the earlier keys passes through other
  // waits, so a count of 1 means that their frames were not presented.
  for (std::size_t i = run.stops.size() - 2; i < run.stops.size(); ++i) EXPECT_EQ(run.stops[i].presents, 1) << i;
}

// Back from the first figure of the plane lesson to the adapter question, and
// forward again: a rebuilt place says what it said when it was first shown,
// a figure's words or none.
TEST(Guide, ARebuiltPlaceSaysWhatItsFigureShowsOrThatThereIsNone) {
  const Scripted run = runScripted(keysOf("a a 2 a a E a") + std::vector{kBack, kBack, kForward, kForward});
  ASSERT_EQ(run.stops.size(), 12u);
  // Seven keys give stops 0 to 7, where the index equals the keys taken, so stops[rebuilt.at]
  // finds the first showing. The navigations add stops 8 to 11, at 6, 5, 6 and 7 keys.
  const Stop& firstFigure = run.stops[6];
  ASSERT_FALSE(firstFigure.figure.empty());
  EXPECT_EQ(run.stops[5].figure, "");  // the question
  for (std::size_t i = 8; i < run.stops.size(); ++i) {
    const Stop& rebuilt = run.stops[i];
    const Stop& first = run.stops[rebuilt.at];
    ASSERT_EQ(first.at, rebuilt.at);
    EXPECT_EQ(rebuilt.figure, first.figure) << "at wait " << rebuilt.at;
  }
  EXPECT_EQ(run.stops[9].at, 5u);
}

TEST(Guide, FollowsALinkToAFigureAndSaysWhatItShows) {
  const Scripted run = runScripted({}, "j:aa2aaEa");
  ASSERT_EQ(run.stops.size(), 1u);
  EXPECT_NE(run.stops[0].figure.find("A curved line"), std::string::npos) << run.stops[0].figure;
}

// In each case the navigation tried is the last action, so the last two stops are the waits before
// and after it. No presents between them shows that nothing was redrawn either.
TEST(Guide, NavigationsThatHaveNowhereToGoChangeNothing) {
  struct Case {
    std::string name;
    std::vector<Action> actions;
  };
  const Case cases[] = {
      {"back at the title", keysOf("a") + std::vector{kBack}},
      {"back at the opening", {kBack}},
      {"menu before the menu", keysOf("a") + std::vector{kMenu}},
      {"menu at the menu", keysOf("a a") + std::vector{kMenu}},
      {"forward with nothing ahead", keysOf("a a 6") + std::vector{kForward}},
      {"forward after back and a key", keysOf("a a 6 a") + std::vector{kBack} + keysOf("a") + std::vector{kForward}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scripted run = runScripted(c.actions);
    ASSERT_GE(run.stops.size(), 2u);
    const Stop& before = run.stops[run.stops.size() - 2];
    const Stop& after = run.stops.back();
    EXPECT_EQ(after.at, before.at);
    EXPECT_EQ(after.presents, 0);
  }
}

TEST(Guide, KeysThatChangeNothingAreLeftOutOfTheJourney) {
  // The menu ignores x and 0; the line editor refuses F1 and Ctrl+A.
  const Scripted run = runScripted(keysOf("a a x 0 2 a a E a a a a a a a a a a a a a F1 Ctrl+A 5"));
  ASSERT_GT(run.stops.size(), 5u);
  EXPECT_EQ(run.stops[3].at, 2u) << "the menu still";
  EXPECT_EQ(run.stops[4].at, 2u) << "the menu still";
  // Of the 24 keys pressed four are ignored, which leaves the 19 to the prompt and the 5.
  EXPECT_EQ(run.stops.back().at, kToPlotter.size() + 1);
}

TEST(Guide, TellsTheFrontEndOfANewPlaceAndOfTypingWithinALine) {
  const Scripted run = runScripted(keysOf("a a 7 S") + std::vector{kBack, kMenu});
  // The title takes over the opening's entry, while the menu and the section get their own. Typing
  // S and emptying the line again stay within one entry, and Menu adds a new one instead of
  // returning to the old.
  const std::vector<std::string> expected = {
      "replace j:", "replace j:a", "push j:aa", "push j:aa7", "replace j:aa7S", "replace j:aa7", "push j:aa",
  };
  EXPECT_EQ(run.entries, expected);
}

TEST(Guide, WithAHistoryOfPlacesBackAndForwardGoThroughItButBackInATypedLineEmptiesIt) {
  struct Case {
    std::string name;
    std::vector<Action> actions;
    std::vector<int> steps;  // asked of the history
    std::size_t at;          // where the program stands then
  };
  const Case cases[] = {
      {"back at a page", keysOf("a a 6 a") + std::vector{kBack}, {-1}, 4},
      {"forward", keysOf("a a 6") + std::vector{kForward}, {1}, 3},
      {"back at an empty prompt", kToPlotter + std::vector{kBack}, {-1}, kToPlotter.size()},
      {"back with a line typed", kToPlotter + keysOf("1 2") + std::vector{kBack}, {}, kToPlotter.size()},
      {"the menu", keysOf("a a 6 a") + std::vector{kMenu}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SteeredBackend backend;
    Guide guide(backend);
    std::vector<int> steps;
    // The callback notes the step and moves nothing, so the program stays where it was: Back on
    // the page at 4 keys asks for -1 and still stands at 4. Where no step is expected, the Guide
    // does the move itself.
    guide.goInHistory = [&](int step) { steps.push_back(step); };
    std::size_t next = 0;
    std::size_t at = 0;
    backend.next = [&](const KeptFrame&) {
      at = guide.journey().size();
      return next < c.actions.size() ? c.actions[next++] : Action::closeProgram();
    };
    EXPECT_EQ(runGuided(guide), 0);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(at, c.at);
  }
}

TEST(Guide, FollowsALinkToItsLastWait) {
  const Scripted run = runScripted({}, "j:aa2aaE_(13)12");
  ASSERT_EQ(run.stops.size(), 1u);
  EXPECT_EQ(run.linksFailed, 0);
  EXPECT_EQ(run.stops[0].at, kToPlotter.size() + 2);
  EXPECT_EQ(run.stops[0].presents, 1);
  EXPECT_EQ(run.stops[0].frame.row(22).substr(50, 2), "12");
}

TEST(Guide, ALinkItCannotFollowOpensTheProgramAtItsStart) {
  struct Case {
    std::string name;
    std::string link;
  };
  const Case cases[] = {
      {"not a journey", "hello"},
      {"a token of nothing", "j:aa#"},
      {"a run of nothing", "j:(5)"},
      {"too long", "j:aa6_(10000)"},
      {"a key the menu ignores", "j:aax"},
      {"a key the line refuses", "j:aa2aaE_(13)*3b"},
      {"past the end of the program", "j:aa9a"},
      {"a NUL that is no key", "j:a!00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some of these links cannot be read as a journey, others hold a key that the program does not
    // take when its turn comes. Either way the good keys before it are dropped too: j:aax opens at
    // 0 keys, not at the menu's 2.
    const Scripted run = runScripted(keysOf("a"), c.link);
    EXPECT_EQ(run.linksFailed, 1);
    ASSERT_EQ(run.stops.size(), 2u);
    EXPECT_EQ(run.stops[0].at, 0u) << "the opening";
    EXPECT_EQ(run.stops[1].at, 1u) << "the title";
  }
}

TEST(Guide, KeepsAHistoryOfPlacesWhereTheFrontEndKeepsNone) {
  struct Case {
    std::string name;
    std::vector<Action> actions;
    std::vector<std::size_t> at;  // the keys to each wait after the first five
  };
  const std::vector<Action> toPage2 = keysOf("a a 6 a");  // the history's second page, at 4 keys
  const Case cases[] = {
      {"menu, back to the page, forward to the menu", toPage2 + std::vector{kMenu, kBack, kForward}, {2, 4, 2}},
      {"a key at the menu drops the way forward",
       toPage2 + std::vector{kMenu, kBack, kForward} + keysOf("6") + std::vector{kForward, kBack},
       {2, 4, 2, 3, 3, 2}},
      {"a key at a page drops the way forward", toPage2 + std::vector{kBack} + keysOf("a") + std::vector{kForward},
       {3, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A run without navigations, whose stop index is its key count, so walk.stops[stop.at] is the
    // same wait reached by keys alone.
    const Scripted walk = runScripted(keysOf("a a 6 a a a"));
    const Scripted run = runScripted(c.actions);
    ASSERT_EQ(run.stops.size(), 5 + c.at.size());
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      const Stop& stop = run.stops[5 + i];
      EXPECT_EQ(stop.at, c.at[i]) << i;
      EXPECT_TRUE(stop.frame == walk.stops[stop.at].frame) << i;
      EXPECT_EQ(stop.title, walk.stops[stop.at].title) << i;
    }
  }
}

TEST(Guide, BackFromALinkedPlaceWalksBackThroughItsEarlierPlaces) {
  const Scripted walk = runScripted(keysOf("a a 6 a a"));
  // Following the link makes an entry for each place on the way, from the title on, which gives
  // the four Backs somewhere to go. The opening gets none.
  const Scripted run = runScripted({kBack, kBack, kBack, kBack}, "j:aa6aa");
  const std::vector<std::string> entries = {"replace j:a", "push j:aa", "push j:aa6", "push j:aa6a", "push j:aa6aa"};
  EXPECT_EQ(std::vector(run.entries.begin(), run.entries.begin() + 5), entries);
  const std::size_t at[] = {5, 4, 3, 2, 1};  // the third page, back to the title
  ASSERT_EQ(run.stops.size(), std::size(at));
  for (std::size_t i = 0; i < std::size(at); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.stops[i].at, at[i]);
    EXPECT_TRUE(run.stops[i].frame == walk.stops[at[i]].frame);
    EXPECT_EQ(run.stops[i].title, walk.stops[at[i]].title);
  }
}

TEST(JourneyLink, WritesEveryKeyAndReadsItBack) {
  struct Case {
    std::string script;
    std::string link;
  };
  // A long run gets a count, as in a(6), but three Spaces stay ___, which is shorter than _(3).
  // Quoted text is one key per character, and - and . are written as ! with two hex digits.
  const Case cases[] = {
      {"", "j:"},
      {"a a 2", "j:aa2"},
      {"Space Enter Esc Backspace", "j:_~!1b!08"},
      {"Left F10 Ctrl+Left", "j:*4b*44*73"},
      {"a a a a a a 7", "j:a(6)7"},
      {"Space Space Space", "j:___"},
      {"\"E\" \"-1.5\"", "j:E!2d1!2e5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Journey journey;
    for (const std::string& k : parseKeyScript(c.script)) journey.push(*Journey::stepOf(k, Journey::Wait::Passing));
    EXPECT_EQ(linkOf(journey), c.link);
    const std::optional<Journey> back = journeyOfLink(c.link);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), journey.size());
    for (std::size_t i = 0; i < journey.size(); ++i) EXPECT_EQ(back->key(i), journey.key(i));
  }
}

TEST(JourneyLink, AJourneyOfTenThousandKeysTakesLittleMemory) {
  std::string link = "j:";
  // Neighbouring letters differ, so the link has no runs to shorten and spells out every key.
  for (int i = 0; i < 10'000; ++i) link += static_cast<char>('a' + i % 26);
  const std::optional<Journey> journey = journeyOfLink(link);
  ASSERT_TRUE(journey.has_value());
  EXPECT_EQ(journey->size(), 10'000u);
  // Allows about 6.5 bytes a key, less than a std::string object for each would take.
  EXPECT_LT(journey->bytes(), 64u * 1024);
  // 10,000 keys are the limit, so one more is refused.
  EXPECT_FALSE(journeyOfLink(link + "a").has_value());
}

}  // namespace
