// Rebuilding a place from its journey: the farthest place of every section
// (its last page; the plotter after ten polygons, the calculator after ten
// answers), run again from the start with the journey's keys, pauses taking
// no time and nothing presented, up to the frame of that place. The journey
// of each is made once by walking the section as a learner does, answering
// every pause and question with the adapter key E (the larger pictures).
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "screen/frame.h"
#include "screen/keys.h"
#include "shell/guide.h"
#include "shell/journey_link.h"

namespace {

// A backend that answers each wait with the next of `answer`'s keys, and
// ends the program when that gives none.
class AnsweringPlatform : public Platform {
 public:
  std::function<std::string(const KeptFrame&)> answer;

  void present(const Frame& frame) override { shown_.keep(frame); }
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    std::string key = answer ? answer(shown_) : std::string();
    if (key.empty()) return false;
    keys.push(std::move(key));
    return true;
  }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}

 private:
  KeptFrame shown_;
};

bool showsMenu(const KeptFrame& frame) { return frame.row(4).find("Main Menu") != std::string::npos; }

// The journey to the last place of the section of `choice`, typing `entries`
// at its prompts.
Journey farthestPlaceOf(int choice, const std::vector<std::string>& entries) {
  AnsweringPlatform platform;
  Guide guide(platform);
  bool leftMenu = false;
  std::size_t nextEntry = 0;
  std::deque<std::string> typing;
  Journey journey;
  platform.answer = [&](const KeptFrame& shown) -> std::string {
    if (showsMenu(shown) && !shown.cursor.visible) {
      if (leftMenu) return {};
      leftMenu = true;
      return std::to_string(choice);
    }
    journey = guide.journey();
    if (!shown.cursor.visible) return "E";
    if (typing.empty()) {
      for (char c : nextEntry < entries.size() ? entries[nextEntry++] : std::string()) typing.emplace_back(1, c);
      typing.push_back(keys::ordinary(keys::kEnter));
    }
    std::string key = typing.front();
    typing.pop_front();
    return key;
  };
  runGuided(guide);
  return journey;
}

std::vector<std::string> entriesOf(int choice) {
  std::vector<std::string> entries;
  if (choice == 2) {
    for (int sides = 3; sides <= 12; ++sides) entries.push_back(std::to_string(sides));
    entries.push_back("q");
  } else if (choice == 7) {
    for (int answer = 1; answer <= 10; ++answer)
      for (const std::string& step : {std::string("S"), std::to_string(answer * 17), std::string()})
        entries.push_back(step);
    entries.push_back("Q");
  }
  return entries;
}

void rebuildTheFarthestPlace(benchmark::State& state) {
  const int choice = static_cast<int>(state.range(0));
  const std::string link = linkOf(farthestPlaceOf(choice, entriesOf(choice)));
  AnsweringPlatform platform;  // no answer: the program ends at the place rebuilt
  for (auto _ : state) {
    Guide guide(platform);
    guide.follow(link);
    benchmark::DoNotOptimize(runGuided(guide));
  }
  state.counters["keys"] = static_cast<double>(journeyOfLink(link)->size());
  state.SetLabel(std::string(sectionName(choice)));
}

BENCHMARK(rebuildTheFarthestPlace)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// A journey of some ten thousand keys, as a long session makes it: the
// calculator with ten answers, the plane lesson with ten polygons and the
// trigonometry lesson, again and again, to the menu after the last lesson.
// Back from there rebuilds the lesson's last page (its ten plots) from its
// menu pass; Forward the menu again. Each Back is timed from the wish to the
// program waiting at the place rebuilt; beside it, the anchor: the whole
// journey replayed from the start, as every Back once did.
// Short of what a link holds by more than one round of the three sections.
constexpr std::size_t kLongJourney = kLongestLinkJourney - 200;
constexpr int kMovesTimed = 20;

struct LongSession {
  Journey fromStart;  // every key taken, the waits not marked
  std::vector<double> backs;  // seconds a Back
};

class WalkingPlatform : public Platform {
 public:
  std::function<void(KeyBuffer&)> next;
  std::optional<Navigation> navigation;
  WaitKind kind = WaitKind::PagePause;

  void present(const Frame&) override {}
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    next(keys);
    return !keys.empty() || navigation.has_value();
  }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}
  void waitingFor(WaitKind waitKind) override { kind = waitKind; }
  std::optional<Navigation> takeNavigation() override { return std::exchange(navigation, std::nullopt); }
};

const LongSession& longSession() {
  static const LongSession session = [] {
    LongSession made;
    WalkingPlatform platform;
    Guide guide(platform);
    const int cycle[] = {7, 2, 4};
    std::size_t section = 0, entry = 0;
    std::vector<std::string> entries;
    std::deque<std::string> typing;
    int moves = 0;
    std::chrono::steady_clock::time_point asked;
    platform.next = [&](KeyBuffer& keys) {
      // The odd moves are the Backs.
      if (moves % 2 == 1) made.backs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
      if (moves > 0 || (platform.kind == WaitKind::Menu && made.fromStart.size() >= kLongJourney)) {
        if (moves == 2 * kMovesTimed) return;
        platform.navigation = moves++ % 2 == 0 ? Navigation::Back : Navigation::Forward;
        asked = std::chrono::steady_clock::now();
        return;
      }
      std::string key;
      if (platform.kind == WaitKind::Menu) {
        const int choice = cycle[section++ % std::size(cycle)];
        entries = entriesOf(choice);
        entry = 0;
        key = std::to_string(choice);
      } else if (typesLine(platform.kind)) {
        if (typing.empty()) {
          for (char c : entry < entries.size() ? entries[entry++] : std::string()) typing.emplace_back(1, c);
          typing.push_back(keys::ordinary(keys::kEnter));
        }
        key = typing.front();
        typing.pop_front();
      } else {
        key = "E";
      }
      made.fromStart.push(*Journey::stepOf(key, Journey::Wait::Passing));
      keys.push(key);
    };
    runGuided(guide);
    return made;
  }();
  return session;
}

void goBackAtTheEndOfALongJourney(benchmark::State& state) {
  const LongSession& session = longSession();
  std::size_t move = 0;
  for (auto _ : state) state.SetIterationTime(session.backs[move++ % session.backs.size()]);
  state.counters["keys"] = static_cast<double>(session.fromStart.size());
}

BENCHMARK(goBackAtTheEndOfALongJourney)->UseManualTime()->Iterations(kMovesTimed)->Unit(benchmark::kMillisecond);

void replayALongJourneyFromTheStart(benchmark::State& state) {
  const std::string link = linkOf(longSession().fromStart);
  AnsweringPlatform platform;  // no answer: the program ends at the place rebuilt
  for (auto _ : state) {
    Guide guide(platform);
    guide.follow(link);
    benchmark::DoNotOptimize(runGuided(guide));
  }
  state.counters["keys"] = static_cast<double>(longSession().fromStart.size());
}

BENCHMARK(replayALongJourneyFromTheStart)->Unit(benchmark::kMillisecond);

// What a journey of ten thousand keys holds in memory.
void holdAJourneyOfTenThousandKeys(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    Journey journey;
    for (int i = 0; i < 10'000; ++i) journey.push(*Journey::stepOf(" ", Journey::Wait::Place));
    bytes = journey.bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(holdAJourneyOfTenThousandKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
