#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screen/frame.h"
#include "screen/platform.h"

// The backend of the browser build. The picture goes to the page's canvas, the
// 25 rows to its text layer, and every wait of the program yields to the
// browser until a key or a timer resolves it, so that a page left alone costs
// nothing. The page's script (linked in from web_platform.js) calls back the
// functions below with the pointer it was given at the start.
class WebPlatform final : public Platform {
 public:
  WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void present(const Frame& frame) override;
  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override;
  bool pause(KeyBuffer& keys, std::chrono::milliseconds length) override;
  void bell() override;
  void waitingFor(WaitKind kind) override;
  std::optional<Navigation> takeNavigation() override;
  void setTitle(std::string_view title) override;
  void describeFigure(std::string_view words) override;

  // The program has ended with this status: the page says so.
  void ended(int status);

  // The page's address names the journey to the place shown (`link`, of
  // journey_link.h; empty for the start), in a new history entry or in place
  // of the current one.
  void showJourney(std::string_view link, bool newEntry);
  // The link in the address the page was opened with, if there is one.
  std::optional<std::string> openingLink() const;
  // The link of the newest history entry the browser went to since, taken
  // once.
  std::optional<std::string> takeLink();
  // The browser's Back (-1) or Forward (1).
  void goInHistory(int steps);
  // Says below the picture that the link could not be followed.
  void linkFailed();
  // The menu button was pressed.
  void goToMenu();

  // A keydown of the page; true when the program takes the key (Tab only in a
  // typed line: elsewhere it moves the page's focus).
  bool keyDown(std::string_view key, int modifierBits);
  // Text from the device's on-screen keyboard or a paste, at most a typed
  // line's worth of it; true when it gave keys.
  bool typeText(std::string_view utf8);
  // A tap on the picture is a key where no line is being typed; true then.
  bool tap();

 private:
  void showPicture(const Frame& frame, PixelRect rows);
  void showRows();
  void showCursor(const Frame& frame);
  void movePending(KeyBuffer& keys);

  FrameTracker tracker_;  // the frame on the page
  std::unique_ptr<std::uint32_t[]> rgba_;  // the picture as the canvas takes it
  std::size_t rgbaPixels_ = 0;
  std::string rows_;                 // the 25 rows as UTF-8, a line each
  bool rowsShown_ = true;            // whether rows_ is the picture's
  std::deque<std::string> pending_;  // keys typed that the program has not taken yet
  std::optional<Navigation> navigation_;
  bool typingLine_ = false;  // the program waits in a typed line
};
