#pragma once

// The Guide stands between the program and its backend and keeps the
// journey (journey.h): it hands the backend's keys over one per wait,
// noting each with the kind of wait the Screen said it was, and names the
// place in the title. When the user asks to go back, forward or to the menu,
// it throws Rebuild out of the program; runGuided starts the program again on
// a fresh Screen, and the Guide hands over the journey's keys up to the
// wanted place, one per wait, pauses taking no time and nothing presented,
// so that the first frame the backend sees again is that place's, exactly as
// it was first shown.
//
// Every pass of the main menu starts from the same screen, whatever came
// before, so the journey keeps only the keys to the first menu and those
// since the last menu pass, and a place after the menu is rebuilt from the
// menu on.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screen/keys.h"
#include "screen/platform.h"
#include "shell/journey.h"
#include "shell/place_history.h"
#include "shell/program.h"

class Guide : public Platform, public Whereabouts {
 public:
  // Thrown out of the program to rebuild a place.
  struct Rebuild {};

  explicit Guide(Platform& backend) : backend_(backend) {}

  // At every wait the user stands at, with the journey to it; `newEntry` when
  // it is a place reached by a key or by going to the menu (a front end that
  // keeps a history of places adds one), not by going back or forward, and
  // not the first place.
  std::function<void(const Journey& journey, bool newEntry)> onArrival;
  // A link the user followed since the last wait, taken once (the web page's
  // address, in the form of journey_link.h).
  std::function<std::optional<std::string>()> takeLink;
  // Where set, back and forward go through the front end's history of places
  // (the web page's): -1 a place back, 1 forward. Elsewhere the Guide keeps
  // that history itself.
  std::function<void(int steps)> goInHistory;
  // A link could not be followed: the program starts again from its start.
  std::function<void()> onLinkFailed;


  // Before the program runs on a fresh Screen: true when this run is to
  // start at the main menu.
  bool beginRun();
  // After the program ended by itself: true when that was a replay that never
  // reached its place, and the program is to start again.
  bool endedBeforeItsPlace();
  // Opens the program at the last wait of a link, its earlier places in the
  // history before it; false (and nothing changes) when `link` holds no
  // journey.
  bool follow(std::string_view link);

  // Shows the frame the program presented last, if the backend has not had it.
  void showPending();

  const Journey& journey() const { return trail_; }
  // The number of the place in its section that the title names; 0 outside a section.
  int page() const { return page_; }

  void present(const Frame& frame) override;
  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override;
  bool pause(KeyBuffer& keys, std::chrono::milliseconds length) override;
  void bell() override;
  void discardTypedAhead() override;
  void describeFigure(std::string_view words) override { figure_ = words; }
  void waitingFor(WaitKind kind) override;
  void keyIgnored() override;

  void atMenu() override;
  void inSection(int choice) override;

 private:
  bool replaying() const { return replayNext_ < replayLength_; }
  void tellArrival();
  void retraceEarlierPlaces();
  void handReplayKey(KeyBuffer& keys);
  bool handKey(KeyBuffer& keys, const std::string& key);
  void followLink();
  void followRequests();
  std::optional<std::size_t> placeFor(Navigation navigation) const;
  bool open(std::string_view link);
  [[noreturn]] void rebuild(Journey journey, std::size_t length, bool newEntry);
  [[noreturn]] void failLink();
  void forgetReplay();
  std::string titleHere() const;

  Platform& backend_;
  Frame frame_;                   // the last frame presented
  bool framePending_ = false;     // and not yet shown
  std::string figure_;            // the words for its figure
  std::string figureShown_;       // the words the backend was last told
  Journey trail_;                 // the steps to the wait the program is at
  Journey ahead_;                 // the journey being rebuilt
  std::size_t replayLength_ = 0;  // the steps of it to hand over again
  std::size_t replayNext_ = 0;
  bool arrivalIsNewEntry_ = true;
  bool retrace_ = false;  // the linked place's earlier places go into the history at its arrival
  KeyBuffer typedAhead_;
  PlaceHistory places_;  // where the front end keeps none

  // Where the program of this run is.
  WaitKind wait_ = WaitKind::PagePause;  // the kind of wait, as the Screen told it
  Journey::Wait here_ = Journey::Wait::Passing;
  bool arrivalUntold_ = false;    // that wait has not been told to the front end yet
  std::size_t notedAt_ = 0;       // the steps to it, as noted
  bool lastKeyReplayed_ = false;  // the last key handed over was one of the journey's again
  std::optional<int> section_;    // none before the menu, 0 at it, else the menu choice running
  int page_ = 0;                  // places so far in that section
  std::string title_;
};

// Runs the program through `guide`, starting it again on a fresh Screen
// whenever a place is to be rebuilt. Returns the program's exit status.
int runGuided(Guide& guide);
