#include "platform/sdl_window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "platform/deadline.h"
#include "platform/frame_trace.h"
#include "platform/sdl_window/beeper.h"
#include "platform/sdl_window/cursor_blink.h"
#include "platform/sdl_window/fullscreen.h"
#include "platform/sdl_window/sdl_session.h"
#include "platform/sdl_window/window_keyboard.h"
#include "platform/sdl_window/window_picture.h"

namespace {

using Clock = std::chrono::steady_clock;

class SdlWindow final : public Platform {
 public:
  explicit SdlWindow(std::unique_ptr<SdlSession> session)
      : session_(std::move(session)), picture_(session_->renderer()), fullscreen_(session_->window()) {}

  void present(const Frame& frame) override;
  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override;
  bool pause(KeyBuffer& keys, std::chrono::milliseconds length) override;
  void bell() override { beeper_.beep(); }
  void waitingFor(WaitKind kind) override { keyboard_.setTypingLine(typesLine(kind)); }
  std::optional<Navigation> takeNavigation() override { return keyboard_.takeNavigation(); }
  void setTitle(std::string_view title) override { SDL_SetWindowTitle(session_->window(), std::string(title).c_str()); }

 private:
  // Waits until `deadline` handling events, or only until keys have arrived
  // when `untilKey` is set. False once the window was closed.
  bool waitUntil(KeyBuffer& keys, Clock::time_point deadline, bool untilKey);
  void handle(const SDL_Event& event);
  void handleOtherThanKeys();

  bool cursorLitAt(Clock::time_point now) const;
  // The next change of the blink, or `latest` when there is none before it.
  Clock::time_point nextBlinkChange(Clock::time_point now, Clock::time_point latest) const;
  // Draws once for everything that changed since the last drawing: the
  // picture, the window's size, the blink.
  void drawIfDue();

  std::unique_ptr<SdlSession> session_;  // first, so that SDL ends last
  Beeper beeper_;
  WindowPicture picture_;
  WindowKeyboard keyboard_;
  Fullscreen fullscreen_;
  Clock::time_point blinkStart_ = Clock::now();
  bool closed_ = false;
  FrameTrace trace_ = FrameTrace::fromEnvironment();
};

void SdlWindow::present(const Frame& frame) {
  // A cursor that moves or appears is lit at once, so typing never hides it.
  if (picture_.show(frame) && frame.cursor.visible) blinkStart_ = Clock::now();
}

bool SdlWindow::cursorLitAt(Clock::time_point now) const {
  return picture_.cursor().visible && cursor_blink::lit(now - blinkStart_);
}

Clock::time_point SdlWindow::nextBlinkChange(Clock::time_point now, Clock::time_point latest) const {
  if (!picture_.cursor().visible) return latest;
  const std::optional<std::chrono::nanoseconds> change = cursor_blink::nextChange(now - blinkStart_);
  if (!change) return latest;
  return std::min(latest, blinkStart_ + *change);
}

void SdlWindow::drawIfDue() {
  const bool lit = cursorLitAt(Clock::now());
  if (!picture_.due(lit)) return;
  picture_.draw(lit);
  // The black window before the program's first picture is not one of its frames.
  if (picture_.holdsFrame()) trace_.frame();
}

bool SdlWindow::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  return waitUntil(keys, deadlineAfter(timeout), true);
}

bool SdlWindow::pause(KeyBuffer& keys, std::chrono::milliseconds length) {
  return waitUntil(keys, deadlineAfter(length), false);
}

bool SdlWindow::waitUntil(KeyBuffer& keys, Clock::time_point deadline, bool untilKey) {
  // Drawn here rather than in present, so that the time it takes counts
  // towards a pause and the opening animation keeps its pace.
  drawIfDue();
  // Each pass takes the events SDL has already queued; only the wait itself
  // reads the display connection, once per pass, which keeps a poll cheap.
  bool readDisplay = false;
  bool waitTraced = false;
  for (;;) {
    keyboard_.moveInto(keys);
    SDL_Event event;
    if (keys.full()) {
      handleOtherThanKeys();
    } else {
      while (!keys.full() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
        keyboard_.moveInto(keys);
      }
    }
    drawIfDue();
    beeper_.settle();
    if (closed_) return false;
    if (keyboard_.navigationNext() || (untilKey && !keys.empty())) return true;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      if (readDisplay) return true;
      SDL_PumpEvents();
      readDisplay = true;
      continue;
    }
    readDisplay = true;
    const Clock::time_point wake = nextBlinkChange(now, deadline);
    const bool endless = wake == Clock::time_point::max();
    // Rounded up, so that a wait never ends a little early and spins.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    const int waitMs = endless ? INT_MAX : static_cast<int>(std::clamp<decltype(wait)>(wait, 1, INT_MAX));
    // Everything is drawn: a wait for a key is traced as it begins to block.
    if (untilKey && !waitTraced) {
      trace_.waiting();
      waitTraced = true;
    }
    if (keys.full()) {
      // Keys stay queued in SDL until the program has taken some.
      SDL_Delay(static_cast<Uint32>(std::min(waitMs, 10)));
    } else if (endless ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, waitMs)) {
      handle(event);
    }
  }
}

void SdlWindow::handleOtherThanKeys() {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN - 1) > 0 ||
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_LASTEVENT) > 0)
    handle(event);
}

void SdlWindow::handle(const SDL_Event& event) {
  const WindowKeyboard::Outcome outcome = keyboard_.handle(event);
  if (outcome.fullscreenToggled) {
    fullscreen_.toggle();
    picture_.outputChanged();
  }
  // The screen's 25 rows as Unicode text.
  if (outcome.copyText) SDL_SetClipboardText(picture_.text().c_str());
  if (outcome.typed > 0) {
    // Typing wakes the cursor: lit at once, blinking again.
    blinkStart_ = Clock::now();
    for (int key = 0; key < outcome.typed; ++key) trace_.key();
  }
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        picture_.outputChanged();
      break;
    case SDL_RENDER_DEVICE_RESET: picture_.texturesLost(); break;
    default: break;
  }
}

}  // namespace

std::unique_ptr<Platform> openSdlWindow(std::string& whyNot) {
  std::unique_ptr<SdlSession> session = SdlSession::open(whyNot);
  if (!session) return nullptr;
  return std::make_unique<SdlWindow>(std::move(session));
}
