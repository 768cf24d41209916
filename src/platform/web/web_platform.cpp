#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/cursor_blink_timing.h"
#include "platform/cursor_shape.h"
#include "platform/navigation_keys.h"
#include "platform/pc_beep.h"
#include "platform/typed_text.h"
#include "platform/web/key_mapping.h"
#include "screen/color.h"
#include "screen/font.h"
#include "screen/line_editor.h"

// The page's side, in web_platform.js.
extern "C" {
// `facts` is pageFacts() below.
void web_attach(WebPlatform* platform, const char* facts);
// Shows the rows top to top + rows - 1 of the picture in `rgba`, a word of
// the canvas's bytes for each pixel.
void web_show_picture(const std::uint32_t* rgba, int width, int height, int top, int rows);
void web_show_rows(const char* utf8);
void web_show_cursor(int x, int y, int width, int height, int rgb);
void web_hide_cursor();
void web_bell();
void web_ended(int status);
// Gives the page the words for the figure on the screen ("" for none).
void web_describe_figure(const char* utf8);
// Yields to the browser for `milliseconds` (none: no limit), or until a key
// comes when `untilKey` is set.
void web_wait(int milliseconds, int untilKey);
// The journey's side, in web_journey.js.
void web_journey_attach(WebPlatform* platform);
void web_journey_detach();
// -1 when the address holds too long a fragment to be a link.
int web_opening_link_length();
void web_copy_opening_link(char* buffer, int size);
// The length of the link the browser went to since the last call (-1: too
// long to be one, -2: none), and the link into `buffer` where it has room.
int web_take_link(char* buffer, int size);
void web_show_journey(const char* link, int newEntry);
void web_go_in_history(int steps);
// Yields to the browser if the program has run for longer than a frame
// allows since it last did.
void web_yield_after_long_run();
void web_set_title(const char* title);
void web_link_failed();
}

namespace {

constexpr int kNoLimit = -1;
constexpr int kLinkTooLong = -1;
constexpr int kNoLink = -2;
// What a link too long to be one is taken as: no journey begins so.
constexpr std::string_view kRefusedLink = "-";
// The longest wait a browser timer takes (2^31 - 1 ms, 24.8 days); a longer
// one ends early, which the program takes as a wait that found nothing.
constexpr std::chrono::milliseconds kLongestTimer{2'147'483'647};

int timerLength(std::chrono::milliseconds wait) {
  if (wait == kNoTimeLimit) return kNoLimit;
  return static_cast<int>(std::clamp(wait, std::chrono::milliseconds{0}, kLongestTimer).count());
}

// The native pixel rows a change repaints, as a band across the picture: in
// the text mode the rows of the changed cells, in a graphics mode the changed
// pixels' rows (its text is drawn into the pixels).
PixelRect repaintedRows(const FrameChange& change, const Frame& frame) {
  if (change.layout) return {0, 0, frame.width(), frame.height()};
  const PixelRect changed = frame.mode != DisplayMode::Text
                                ? change.pixels
                                : pixelsOfCells(change.cells, {frame.font().width, frame.font().height});
  return changed.empty() ? PixelRect{} : PixelRect{0, changed.y, frame.width(), changed.height};
}

// The palette as the canvas's bytes (R, G, B, opaque) read as one 32-bit
// word: a pixel is one lookup and one store.
constexpr std::uint32_t rgbaWord(Rgb colour) {
  return colour.r | static_cast<std::uint32_t>(colour.g) << 8 | static_cast<std::uint32_t>(colour.b) << 16 |
         0xFF000000u;
}

constexpr std::array<std::uint32_t, 16> kRgbaPalette = [] {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = rgbaWord(kPalette[i]);
  return words;
}();

// The frame's pixels of `rows` (a band across it) into `out`, a word for
// each pixel of the whole frame: the same colours renderPicture gives.
void paintRgba(const Frame& frame, PixelRect rows, std::uint32_t* out) {
  const auto width = static_cast<std::size_t>(frame.width());
  if (frame.mode != DisplayMode::Text) {
    for (std::size_t i = rows.y * width; i < rows.bottom() * width; ++i) out[i] = kRgbaPalette[frame.pixels[i] & 15];
    return;
  }
  const Font& font = frame.font();
  for (int y = rows.y; y < rows.bottom(); ++y) {
    std::uint32_t* line = out + y * width;
    const int row = y / font.height + 1;
    const int glyphRow = y % font.height;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = frame.cell(row, column);
      const std::uint32_t ink = kRgbaPalette[cell.foreground & 15];
      const std::uint32_t paper = kRgbaPalette[cell.background & 15];
      const unsigned bits = font.rows[cell.code * font.height + glyphRow];
      for (int x = 0; x < font.width; ++x) *line++ = (bits >> (font.width - 1 - x)) & 1u ? ink : paper;
    }
  }
}

// Keys typed ahead of the program wait here; beyond this many they are
// refused, so that no amount of input can fill the program's memory.
constexpr std::size_t kMostPending = KeyBuffer::kCapacity;

// What the page's script takes from the program instead of writing it again,
// as JSON: the rows of the text layer, the cursor's blink, the beep, and the
// bits of a keydown's modifiers.
std::string pageFacts() {
  using std::to_string;
  using namespace web_key_bits;
  const std::string blink = "{\"halfPeriodMs\":" + to_string(cursor_blink::kHalfPeriod.count()) +
                            ",\"timeoutMs\":" + to_string(cursor_blink::kTimeout.count()) + "}";
  const std::string beep = "{\"frequency\":" + to_string(pc_beep::kFrequency) +
                           ",\"lengthMs\":" + to_string(pc_beep::kLength.count()) +
                           ",\"rampMs\":" + to_string(pc_beep::kRamp.count()) + "}";
  const std::string keyBits = "{\"shift\":" + to_string(kShift) + ",\"ctrl\":" + to_string(kCtrl) +
                              ",\"alt\":" + to_string(kAlt) + ",\"meta\":" + to_string(kMeta) +
                              ",\"repeat\":" + to_string(kRepeat) + "}";
  return "{\"rows\":" + to_string(kRows) + ",\"blink\":" + blink + ",\"beep\":" + beep + ",\"keyBits\":" + keyBits +
         "}";
}

}  // namespace

WebPlatform::WebPlatform() {
  web_attach(this, pageFacts().c_str());
  web_journey_attach(this);
}

// --- Presenting ----------------------------------------------------------------

void WebPlatform::present(const Frame& frame) {
  const FrameChange change = tracker_.show(frame);
  if (!change.any()) return;
  if (change.picture()) {
    showPicture(frame, repaintedRows(change, frame));
    rowsShown_ = false;
  }
  // The cursor's colour is that of its cell, which the picture may change.
  showCursor(frame);
}

void WebPlatform::showPicture(const Frame& frame, PixelRect rows) {
  if (rows.empty()) return;
  const std::size_t pixels = static_cast<std::size_t>(frame.width()) * frame.height();
  // Left uninitialised: a new size comes with a whole new picture, and
  // clearing it first is as much work again.
  if (rgbaPixels_ != pixels) {
    rgba_.reset(new std::uint32_t[pixels]);
    rgbaPixels_ = pixels;
  }
  paintRgba(frame, rows, rgba_.get());
  web_show_picture(rgba_.get(), frame.width(), frame.height(), rows.y, rows.height);
}

// The rows go to the text layer at the program's next wait: before a wait for
// a key, and after a pause, so that the picture reaches the screen first.
void WebPlatform::showRows() {
  if (rowsShown_) return;
  rowsShown_ = true;
  std::string rows = tracker_.shown().text();
  if (rows == rows_) return;
  rows_ = std::move(rows);
  web_show_rows(rows_.c_str());
}

void WebPlatform::showCursor(const Frame& frame) {
  const PixelRect shape = cursorShape(frame);
  if (shape.width == 0) {
    web_hide_cursor();
    return;
  }
  const Rgb ink = cursorInk(frame);
  web_show_cursor(shape.x, shape.y, shape.width, shape.height, ink.r << 16 | ink.g << 8 | ink.b);
}

// --- Keys and waits -------------------------------------------------------------

void WebPlatform::movePending(KeyBuffer& keys) {
  while (!pending_.empty() && !keys.full()) {
    keys.push(std::move(pending_.front()));
    pending_.pop_front();
  }
}

bool WebPlatform::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  showRows();
  if (pending_.empty() && !navigation_ && web_take_link(nullptr, 0) == kNoLink) web_wait(timerLength(timeout), 1);
  movePending(keys);
  return true;
}

bool WebPlatform::pause(KeyBuffer& keys, std::chrono::milliseconds length) {
  // A pause of no time (the replay's, rebuilding a place) yields only after
  // the program has run for longer than a frame allows.
  if (length == std::chrono::milliseconds::zero()) {
    web_yield_after_long_run();
  } else {
    web_wait(timerLength(length), 0);
  }
  showRows();
  movePending(keys);
  return true;
}

void WebPlatform::bell() { web_bell(); }

void WebPlatform::describeFigure(std::string_view words) { web_describe_figure(std::string(words).c_str()); }
void WebPlatform::waitingFor(WaitKind kind) { typingLine_ = typesLine(kind); }

void WebPlatform::ended(int status) {
  showRows();
  web_journey_detach();
  web_ended(status);
}

// --- The journey ------------------------------------------------------------------

std::optional<Navigation> WebPlatform::takeNavigation() { return std::exchange(navigation_, std::nullopt); }

void WebPlatform::setTitle(std::string_view title) { web_set_title(std::string(title).c_str()); }

void WebPlatform::showJourney(std::string_view link, bool newEntry) {
  web_show_journey(std::string(link).c_str(), newEntry ? 1 : 0);
}

std::optional<std::string> WebPlatform::openingLink() const {
  const int length = web_opening_link_length();
  if (length == 0) return std::nullopt;
  if (length == kLinkTooLong) return std::string(kRefusedLink);
  std::string link(static_cast<std::size_t>(length) + 1, '\0');
  web_copy_opening_link(link.data(), length + 1);
  link.resize(static_cast<std::size_t>(length));
  return link;
}

std::optional<std::string> WebPlatform::takeLink() {
  const int length = web_take_link(nullptr, 0);
  if (length == kNoLink) return std::nullopt;
  if (length == kLinkTooLong) return std::string(kRefusedLink);
  std::string link(static_cast<std::size_t>(length) + 1, '\0');
  web_take_link(link.data(), length + 1);
  link.resize(static_cast<std::size_t>(length));
  return link;
}

void WebPlatform::linkFailed() { web_link_failed(); }

void WebPlatform::goToMenu() { navigation_ = Navigation::Menu; }

void WebPlatform::goInHistory(int steps) { web_go_in_history(steps); }

bool WebPlatform::keyDown(std::string_view key, int modifierBits) {
  // Outside a typed line Tab moves the page's focus, as on any page.
  if (key == "Tab" && !typingLine_) return false;
  if (pending_.size() >= kMostPending) return false;
  std::string pcKey = pcKeyForWebKey(key, modifiersOf(modifierBits), typingLine_);
  if (pcKey.empty()) return false;
  // At a pause or the menu a held key turns one page, not one a repeat; its
  // repeats are still the program's, so that the browser does not scroll.
  if ((modifierBits & web_key_bits::kRepeat) != 0 && !typingLine_) return true;
  if (const std::optional<Navigation> navigation = navigationOf(pcKey)) {
    if ((modifierBits & web_key_bits::kRepeat) == 0) navigation_ = navigation;
    return true;
  }
  pending_.push_back(std::move(pcKey));
  return true;
}

// A paste gives at most what a typed line holds; the rest is refused with
// one bell, not one for each character.
bool WebPlatform::typeText(std::string_view utf8) {
  std::vector<std::string> typed = keysFromText(utf8);
  const std::size_t room = kMostPending - std::min(kMostPending, pending_.size());
  const std::size_t taken = std::min({typed.size(), room, LineEditor::kMaxLength});
  for (std::size_t i = 0; i < taken; ++i) pending_.push_back(std::move(typed[i]));
  if (taken < typed.size()) web_bell();
  return !typed.empty();
}

bool WebPlatform::tap() {
  if (typingLine_) return false;
  pending_.push_back(keys::ordinary(keys::kEnter));
  return true;
}

// --- Called by the page -----------------------------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_key_down(WebPlatform* platform, const char* key, int modifierBits) {
  return platform->keyDown(key, modifierBits) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_type_text(WebPlatform* platform, const char* utf8) {
  return platform->typeText(utf8) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_tap(WebPlatform* platform) { return platform->tap() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void web_go_to_menu(WebPlatform* platform) { platform->goToMenu(); }

}  // extern "C"
