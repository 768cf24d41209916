#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "screen/frame.h"
#include "screen/platform.h"

// A backend the test steers: at every wait it asks `next` what the user does
// there, with the frame then shown. Pauses take no time.
class SteeredBackend : public Platform {
 public:
  struct Action {
    std::string key;                       // a PC key string, or
    std::optional<Navigation> navigation;  // a navigation, or
    bool close = false;                    // neither: the user closes the program

    static Action press(std::string key) { return {std::move(key), std::nullopt, false}; }
    static Action go(Navigation navigation) { return {{}, navigation, false}; }
    static Action closeProgram() { return {{}, std::nullopt, true}; }
  };

  std::function<Action(const KeptFrame& shown)> next;

  void present(const Frame& frame) override {
    shown.keep(frame);
    ++presents;
  }
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    Action action = next(shown);
    if (action.close) return false;
    if (action.navigation) {
      navigation_ = action.navigation;
    } else {
      keys.push(std::move(action.key));
    }
    return true;
  }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override { ++bells; }
  void waitingFor(WaitKind kind) override { waitKind = kind; }
  std::optional<Navigation> takeNavigation() override { return std::exchange(navigation_, std::nullopt); }
  void setTitle(std::string_view text) override { title = text; }
  void describeFigure(std::string_view words) override { figure = words; }

  KeptFrame shown;
  std::string title;
  std::string figure;  // the words last told for the figure
  int presents = 0;
  int bells = 0;
  WaitKind waitKind = WaitKind::PagePause;  // as the Screen told it last

 private:
  std::optional<Navigation> navigation_;
};
