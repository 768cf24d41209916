#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "screen/frame.h"
#include "screen/keys.h"

// The timeout of a pump that waits for nothing but a key (or the end): the
// backend wakes for nothing else it need not show.
inline constexpr std::chrono::milliseconds kNoTimeLimit = std::chrono::milliseconds::max();

// A wish of the user's to move through what has been shown rather than to
// answer the page: a place back, forward again, or to the main menu. It is
// not a key: no page ever sees it.
enum class Navigation { Back, Forward, Menu };

// What the program waits for when it waits for a key.
enum class WaitKind {
  PagePause,        // any key turns the page
  Menu,             // a choice of the main menu
  AdapterQuestion,  // C or E
  LineStart,        // a typed line, nothing typed at it yet
  LineGoingOn,      // a typed line, after keys that changed it
};

inline bool typesLine(WaitKind kind) { return kind == WaitKind::LineStart || kind == WaitKind::LineGoingOn; }

// Where the Screen meets the world. The Screen asks its platform to show the
// current frame and to hand over keys; a backend never interprets what the
// program means, it only turns events into key strings and frames into output.
class Platform {
 public:
  virtual ~Platform() = default;

  // Shows the frame. Cheap to call: a backend may coalesce, but what was
  // presented before a pump or a pause is visible when that wait begins.
  virtual void present(const Frame& frame) = 0;

  // Moves waiting keys into the buffer, waiting up to `timeout` for the first
  // (with kNoTimeLimit, as long as it takes). Returns false once the user has
  // closed the window or the terminal is gone.
  virtual bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) = 0;

  // A pause of the program's own: time passes, keys typed meanwhile are
  // buffered. Returns false as pump does.
  virtual bool pause(KeyBuffer& keys, std::chrono::milliseconds length) = 0;

  // The line editor's refusal sound; never blocks.
  virtual void bell() = 0;

  // The program is about to wait for a key of this kind; told before the
  // frame of that wait is presented.
  virtual void waitingFor(WaitKind kind) { static_cast<void>(kind); }

  // The key just taken changed nothing: the line editor refused it (and
  // rings the bell) or the menu ignored it. The program waits again where it
  // took it.
  virtual void keyIgnored() {}

  // Forgets the keys typed ahead that the platform holds back, as the
  // Screen forgets those in its buffer.
  virtual void discardTypedAhead() {}

  // The navigation the user asked for since the last call, taken once. A pump
  // or a pause returns early when one is pending.
  virtual std::optional<Navigation> takeNavigation() { return std::nullopt; }

  // Names where the user is, for the window's, the terminal's or the tab's
  // title.
  virtual void setTitle(std::string_view title) { static_cast<void>(title); }

  // Says in words what the figure on the screen shows, for readers who cannot
  // see it: told when the words change, before the frame that shows them is
  // presented; empty once the screen shows no figure. Nothing of it is drawn.
  virtual void describeFigure(std::string_view words) { static_cast<void>(words); }
};
