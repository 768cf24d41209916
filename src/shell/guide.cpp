#include "shell/guide.h"

#include <limits>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "shell/journey_link.h"

namespace {

constexpr std::string_view kProgramName = "Axiomatica";
constexpr std::size_t kNothingNoted = std::numeric_limits<std::size_t>::max();
// A browser keeps some 50 entries of a page's history: a linked place writes
// at most this many of its earlier places into it (the first place, the
// title, always among them).
constexpr std::size_t kMostRetracedPlaces = 48;

}  // namespace

bool Guide::beginRun() {
  trail_.clear();
  typedAhead_.clear();
  framePending_ = false;
  figure_.clear();  // a fresh Screen starts with no figure
  here_ = Journey::Wait::Passing;
  wait_ = WaitKind::PagePause;
  arrivalUntold_ = lastKeyReplayed_ = false;
  notedAt_ = kNothingNoted;
  section_.reset();
  page_ = 0;
  if (!replaying()) return false;
  // The last menu pass at or before the place, if the journey marks one.
  const std::size_t last = std::min(replayLength_, ahead_.size() - 1);
  for (std::size_t at = last + 1; at-- > replayNext_;) {
    if (ahead_.wait(at) != Journey::Wait::Menu) continue;
    trail_ = ahead_.prefix(at);
    replayNext_ = at;
    return true;
  }
  return false;
}

bool Guide::endedBeforeItsPlace() {
  if (!replaying()) return false;
  forgetReplay();
  return true;
}

bool Guide::follow(std::string_view link) {
  if (!open(link)) return false;
  retrace_ = true;
  return true;
}

bool Guide::open(std::string_view link) {
  std::optional<Journey> journey = journeyOfLink(link);
  if (!journey) return false;
  ahead_ = std::move(*journey);
  replayLength_ = ahead_.size();
  replayNext_ = 0;
  arrivalIsNewEntry_ = false;
  retrace_ = false;
  return true;
}

// A frame is shown when the program is about to wait or pause, not when a
// key typed ahead is handed over at once: then it would not have been shown
// had the keys gone straight into the program's buffer.
void Guide::present(const Frame& frame) {
  frame_ = frame;
  framePending_ = !replaying();
}

void Guide::showPending() {
  if (!framePending_) return;
  framePending_ = false;
  if (figure_ != figureShown_) {
    figureShown_ = figure_;
    backend_.describeFigure(figureShown_);
  }
  backend_.present(frame_);
}

// Notes the wait the program has come to, once (after a key it ignored it
// waits again where it was): whether it is a place, and in which section.
void Guide::waitingFor(WaitKind kind) {
  backend_.waitingFor(kind);
  if (notedAt_ == trail_.size()) return;
  wait_ = kind;
  if (notedAt_ == kNothingNoted && trail_.empty()) {
    here_ = Journey::Wait::Passing;  // the opening
  } else if (kind == WaitKind::LineGoingOn) {
    here_ = Journey::Wait::Passing;
  } else if (kind == WaitKind::Menu) {
    here_ = Journey::Wait::Menu;
    // The keys between the first menu and this pass rebuild nothing here.
    for (std::size_t at = 0; at < trail_.size(); ++at)
      if (trail_.wait(at) == Journey::Wait::Menu) {
        trail_.truncate(at);
        break;
      }
  } else {
    here_ = Journey::Wait::Place;
    if (section_.value_or(0) != 0) ++page_;
  }
  notedAt_ = trail_.size();
  arrivalUntold_ = true;
}

void Guide::keyIgnored() {
  // A link that holds a key the program ignores is not a journey of this
  // program.
  if (lastKeyReplayed_) failLink();
  trail_.pop();
  backend_.keyIgnored();
}

bool Guide::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  // The frame first, then the title that names it.
  if (typedAhead_.empty()) showPending();
  if (arrivalUntold_) tellArrival();
  if (replaying()) {
    // A pause of no time at each wait of a replay lets a backend that must
    // stay responsive (the page) yield; a link followed meanwhile ends it.
    if (!backend_.pause(typedAhead_, std::chrono::milliseconds::zero())) return false;
    followLink();
    handReplayKey(keys);
    return true;
  }
  for (;;) {
    while (!typedAhead_.empty())
      if (handKey(keys, typedAhead_.pop())) return true;
    followRequests();
    showPending();
    if (!backend_.pump(typedAhead_, timeout)) return false;
    if (typedAhead_.empty()) {
      followRequests();
      if (timeout != kNoTimeLimit) return true;
    }
  }
}

bool Guide::pause(KeyBuffer&, std::chrono::milliseconds length) {
  if (replaying()) return true;
  showPending();
  // Keys typed meanwhile wait here, to be handed over one per wait.
  if (!backend_.pause(typedAhead_, length)) return false;
  followRequests();
  return true;
}

void Guide::bell() { backend_.bell(); }

void Guide::discardTypedAhead() {
  typedAhead_.clear();
  backend_.discardTypedAhead();
}

void Guide::atMenu() {
  section_ = 0;
  page_ = 0;
}

void Guide::inSection(int choice) {
  section_ = choice;
  page_ = 0;
}

// Tells the front end of the wait noted last: its title, and its journey.
void Guide::tellArrival() {
  arrivalUntold_ = false;
  if (replaying()) return;
  const std::string title = titleHere();
  if (title != title_) {
    title_ = title;
    backend_.setTitle(title_);
  }
  if (std::exchange(retrace_, false)) retraceEarlierPlaces();
  if (here_ == Journey::Wait::Passing) {
    if (onArrival) onArrival(trail_, false);
    if (!goInHistory) places_.arrive(trail_, false);
    arrivalIsNewEntry_ = true;
    return;
  }
  // The first place, the title's, shares its entry with the opening: there
  // is nothing before it to go back to.
  const bool firstPlace = trail_.size() == 1;
  const bool newEntry = arrivalIsNewEntry_ && !firstPlace;
  if (onArrival) onArrival(trail_, newEntry);
  if (!goInHistory) places_.arrive(trail_, newEntry);
  arrivalIsNewEntry_ = true;
}

// A linked place opened afresh has no history before it: its earlier places
// are written there, so that Back walks back through them.
void Guide::retraceEarlierPlaces() {
  std::vector<std::size_t> places;
  for (std::size_t at = 1; at < trail_.size(); ++at)
    if (trail_.isPlace(at)) places.push_back(at);
  if (places.empty()) return;
  const std::size_t first = places.size() > kMostRetracedPlaces ? places.size() - kMostRetracedPlaces + 1 : 1;
  const auto write = [&](std::size_t at, bool newEntry) {
    const Journey journey = trail_.prefix(at);
    if (onArrival) onArrival(journey, newEntry);
    if (!goInHistory) places_.arrive(journey, newEntry);
  };
  write(places.front(), false);
  for (std::size_t i = first; i < places.size(); ++i) write(places[i], true);
  arrivalIsNewEntry_ = true;
}

void Guide::handReplayKey(KeyBuffer& keys) {
  const std::string key = Journey::keyOf(ahead_[replayNext_++]);
  trail_.push(*Journey::stepOf(key, here_));
  keys.push(key);
  lastKeyReplayed_ = true;
}

bool Guide::handKey(KeyBuffer& keys, const std::string& key) {
  const std::optional<Journey::Step> step = Journey::stepOf(key, here_);
  if (!step) return false;
  trail_.push(*step);
  keys.push(key);
  lastKeyReplayed_ = false;
  return true;
}

// Only the newest link counts: one followed during a replay ends it.
void Guide::followLink() {
  if (!takeLink) return;
  if (std::optional<std::string> link = takeLink()) {
    if (!open(*link)) failLink();
    throw Rebuild{};
  }
}

// Links and navigations wait behind the keys typed before them, which are
// taken at their own waits first.
void Guide::followRequests() {
  if (!typedAhead_.empty()) return;
  followLink();
  const std::optional<Navigation> navigation = backend_.takeNavigation();
  if (!navigation) return;
  // Back from a line with something typed, whose entry is the line's own,
  // goes to the line's empty prompt.
  const bool lineTyped = typesLine(wait_) && here_ == Journey::Wait::Passing;
  if (*navigation == Navigation::Menu || (*navigation == Navigation::Back && lineTyped)) {
    if (const std::optional<std::size_t> place = placeFor(*navigation))
      rebuild(trail_, *place, *navigation == Navigation::Menu);
    return;
  }
  const int steps = *navigation == Navigation::Back ? -1 : 1;
  if (goInHistory) {
    goInHistory(steps);
  } else if (std::optional<Journey> journey = places_.go(steps)) {
    const std::size_t length = journey->size();
    rebuild(std::move(*journey), length, false);
  }
}

// The wait to rebuild for going to the menu, or back within a typed line,
// from the wait the program is at, if there is one.
std::optional<std::size_t> Guide::placeFor(Navigation navigation) const {
  const std::size_t here = trail_.size();
  if (navigation == Navigation::Menu && here_ == Journey::Wait::Menu) return std::nullopt;
  for (std::size_t at = here; at-- > 0;)
    if (navigation == Navigation::Menu ? trail_.wait(at) == Journey::Wait::Menu : trail_.isPlace(at)) return at;
  return std::nullopt;
}

void Guide::rebuild(Journey journey, std::size_t length, bool newEntry) {
  ahead_ = std::move(journey);
  replayLength_ = length;
  replayNext_ = 0;
  arrivalIsNewEntry_ = newEntry;
  throw Rebuild{};
}

void Guide::failLink() {
  forgetReplay();
  throw Rebuild{};
}

void Guide::forgetReplay() {
  replayLength_ = replayNext_ = 0;
  ahead_.clear();
  arrivalIsNewEntry_ = false;
  retrace_ = false;
  if (onLinkFailed) onLinkFailed();
}

std::string Guide::titleHere() const {
  std::string title(kProgramName);
  if (section_.value_or(0) != 0) {
    title += " - " + std::string(sectionName(*section_)) + " - page " + std::to_string(page_);
  } else if (section_) {
    title += " - Main Menu";
  }
  return title;
}

int runGuided(Guide& guide) {
  for (;;) {
    const bool fromMenu = guide.beginRun();
    Screen screen(guide);
    try {
      const int status = fromMenu ? runFromMenu(screen, guide) : runProgram(screen, &guide);
      if (!guide.endedBeforeItsPlace()) {
        guide.showPending();  // the screen as the program left it
        return status;
      }
    } catch (const Guide::Rebuild&) {
      // The next run rebuilds the place.
    }
  }
}
