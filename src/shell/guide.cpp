#include "shell/guide.h"

#include "screen/screen.h"
#include "shell/journey_link.h"

namespace {

constexpr std::string_view kProgramName = "Axiomatica";

}  // namespace

void Guide::beginRun() {
  trail_.clear();
  typedAhead_.clear();
  framePending_ = false;
  figure_.clear();  // a fresh Screen starts with no figure
  here_ = Journey::Wait::Passing;
  arrived_ = inLine_ = refused_ = menuReached_ = menuFresh_ = lastKeyReplayed_ = placeReached_ = false;
  section_ = page_ = 0;
}

bool Guide::endedBeforeItsPlace() {
  if (!replaying()) return false;
  forgetReplay();
  return true;
}

bool Guide::follow(std::string_view link) {
  std::optional<Journey> journey = journeyOfLink(link);
  if (!journey) return false;
  ahead_ = std::move(*journey);
  replayLength_ = ahead_.size();
  replayNext_ = 0;
  arrivalIsNewEntry_ = false;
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

bool Guide::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  // The frame first, then the title that names it.
  if (typedAhead_.empty()) showPending();
  arrive();
  if (replaying()) {
    handReplayKey(keys);
    return true;
  }
  for (;;) {
    followRequests();
    while (!typedAhead_.empty())
      if (handKey(keys, typedAhead_.pop())) return true;
    showPending();
    if (!backend_.pump(typedAhead_, timeout)) return false;
    followRequests();
    if (typedAhead_.empty() && timeout != kNoTimeLimit) return true;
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

void Guide::bell() {
  refused_ = true;
  if (!lastKeyReplayed_) backend_.bell();
}

void Guide::discardTypedAhead() {
  typedAhead_.clear();
  backend_.discardTypedAhead();
}

void Guide::atMenu() {
  menuReached_ = menuFresh_ = true;
  section_ = page_ = 0;
}

void Guide::inSection(int choice) {
  menuFresh_ = false;
  section_ = choice;
  page_ = 0;
}

// Notes the wait the program has come to, once: whether it is a place, and
// what the title says there.
void Guide::arrive() {
  if (arrived_) return;
  arrived_ = true;
  const bool wasInLine = inLine_;
  inLine_ = frame_.cursor.visible;
  // The menu waits again when it ignored the key.
  if (!inLine_ && section_ == 0 && menuReached_ && !menuFresh_) refused_ = true;
  if (refused_) {
    takeBackRefusedKey();
    return;
  }
  if (trail_.empty()) {
    settleOn(Journey::Wait::Passing);  // the opening
  } else if (inLine_) {
    const bool lineGoesOn = wasInLine && trail_.key(trail_.size() - 1) != keys::ordinary(keys::kEnter);
    settleOn(lineGoesOn ? Journey::Wait::Passing : Journey::Wait::Place);
  } else if (menuFresh_) {
    menuFresh_ = false;
    settleOn(Journey::Wait::Menu);
  } else {
    settleOn(Journey::Wait::Place);
  }
  // The first place shares its entry with the opening: there is nothing
  // before it to go back to.
  const bool firstPlace = !placeReached_;
  if (here_ != Journey::Wait::Passing) placeReached_ = true;
  if (replaying()) return;
  const std::string title = titleHere();
  if (title != title_) {
    title_ = title;
    backend_.setTitle(title_);
  }
  if (onArrival) onArrival(trail_, arrivalIsNewEntry_ && here_ != Journey::Wait::Passing && !firstPlace);
  arrivalIsNewEntry_ = true;
}

void Guide::settleOn(Journey::Wait wait) {
  here_ = wait;
  if (wait != Journey::Wait::Passing && section_ != 0) ++page_;
}

// A key that changed nothing (the line editor refused it, or the menu
// ignored it) leaves the program at the wait where it was taken, so the
// journey forgets it; a link that holds one is not a journey of this program.
void Guide::takeBackRefusedKey() {
  refused_ = false;
  if (lastKeyReplayed_) failLink();
  here_ = trail_.wait(trail_.size() - 1);
  trail_.pop();
}

void Guide::handReplayKey(KeyBuffer& keys) {
  const std::string key = Journey::keyOf(ahead_[replayNext_++]);
  trail_.push(*Journey::stepOf(key, here_));
  keys.push(key);
  arrived_ = false;
  lastKeyReplayed_ = true;
}

bool Guide::handKey(KeyBuffer& keys, const std::string& key) {
  const std::optional<Journey::Step> step = Journey::stepOf(key, here_);
  if (!step) return false;
  trail_.push(*step);
  keys.push(key);
  arrived_ = false;
  lastKeyReplayed_ = false;
  ahead_.clear();  // a key pressed ends the way forward
  return true;
}

void Guide::followRequests() {
  if (takeLink)
    if (std::optional<std::string> link = takeLink()) {
      if (!follow(*link)) failLink();
      throw Rebuild{};
    }
  const std::optional<Navigation> navigation = backend_.takeNavigation();
  if (!navigation) return;
  // Where the front end's history holds the places, back and forward go
  // through it, except back from a line with something typed, whose entry
  // is the line's own: that goes to the line's empty prompt here.
  const bool lineTyped = inLine_ && here_ == Journey::Wait::Passing;
  if (goInHistory && *navigation != Navigation::Menu && !(*navigation == Navigation::Back && lineTyped)) {
    goInHistory(*navigation == Navigation::Back ? -1 : 1);
    return;
  }
  const std::optional<std::size_t> place = placeFor(*navigation);
  if (!place) return;
  if (*navigation != Navigation::Forward && !ahead_.extends(trail_)) ahead_ = trail_;
  rebuild(*place, *navigation == Navigation::Menu);
}

// The wait to rebuild for a navigation from the wait the program is at, if
// there is one.
std::optional<std::size_t> Guide::placeFor(Navigation navigation) const {
  const std::size_t here = trail_.size();
  switch (navigation) {
    case Navigation::Back:
      for (std::size_t at = here; at-- > 0;)
        if (trail_.isPlace(at)) return at;
      return std::nullopt;
    case Navigation::Forward:
      if (!ahead_.extends(trail_) || ahead_.size() == here) return std::nullopt;
      for (std::size_t at = here + 1; at < ahead_.size(); ++at)
        if (ahead_.isPlace(at)) return at;
      return ahead_.size();
    case Navigation::Menu:
      if (here_ == Journey::Wait::Menu) return std::nullopt;
      for (std::size_t at = here; at-- > 0;)
        if (trail_.wait(at) == Journey::Wait::Menu) return at;
      return std::nullopt;
  }
  return std::nullopt;
}

void Guide::rebuild(std::size_t length, bool newEntry) {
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
  if (onLinkFailed) onLinkFailed();
}

std::string Guide::titleHere() const {
  std::string title(kProgramName);
  if (section_ != 0) {
    title += " - " + std::string(sectionName(section_)) + " - page " + std::to_string(page_);
  } else if (menuReached_) {
    title += " - Main Menu";
  }
  return title;
}

int runGuided(Guide& guide) {
  for (;;) {
    guide.beginRun();
    Screen screen(guide);
    try {
      const int status = runProgram(screen, &guide);
      if (!guide.endedBeforeItsPlace()) {
        guide.showPending();  // the screen as the program left it
        return status;
      }
    } catch (const Guide::Rebuild&) {
      // The next run rebuilds the place.
    }
  }
}
