#include "platform/sdl_window/sdl_window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/frame_trace.h"
#include "platform/picture.h"
#include "platform/sdl_window/beeper.h"
#include "platform/sdl_window/cursor_blink.h"
#include "platform/sdl_window/cursor_shape.h"
#include "platform/sdl_window/desktop.h"
#include "platform/sdl_window/key_mapping.h"
#include "platform/sdl_window/scaling.h"
#include "platform/sdl_window/text_input.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Axiomatica";
constexpr PixelSize kMinimumWindow{320, 240};

// Owns SDL's initialisation; declared first in the window so that it ends last.
struct SdlSession {
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() { SDL_Quit(); }
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
template <typename T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// A GPU this user may open: a DRI render node or NVIDIA's control device.
bool gpuUsable() {
  constexpr int kFirstRenderNode = 128;
  constexpr int kRenderNodes = 64;
  for (int node = kFirstRenderNode; node < kFirstRenderNode + kRenderNodes; ++node) {
    const std::string path = "/dev/dri/renderD" + std::to_string(node);
    if (access(path.c_str(), R_OK | W_OK) == 0) return true;
  }
  return access("/dev/nvidiactl", R_OK | W_OK) == 0;
}

class SdlWindow final : public Platform {
 public:
  SdlWindow(SdlPointer<SDL_Window> window, SdlPointer<SDL_Renderer> renderer)
      : window_(std::move(window)), renderer_(std::move(renderer)) {
    SDL_RendererInfo info;
    canPrescale_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    SDL_StartTextInput();
    repaint();
  }

  void present(const Frame& frame) override;
  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override;
  bool pause(KeyBuffer& keys, std::chrono::milliseconds length) override;
  void bell() override { beeper_.beep(); }

 private:
  bool pictureDiffers(const Frame& frame) const;
  void keepPicture(const Frame& frame);
  Frame keptFrame() const;

  // Waits until `deadline` handling events, or only until keys have arrived
  // when `untilKey` is set. False once the window was closed.
  bool waitUntil(KeyBuffer& keys, Clock::time_point deadline, bool untilKey);
  void handle(const SDL_Event& event, KeyBuffer& keys);
  void handleKeyDown(const SDL_KeyboardEvent& event, KeyBuffer& keys);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleOtherThanKeys();
  void deliver(std::string key, KeyBuffer& keys);
  void movePending(KeyBuffer& keys);
  void toggleFullscreen();

  bool cursorLitAt(Clock::time_point now) const;
  // The next change of the blink, or `latest` when there is none before it.
  Clock::time_point nextBlinkChange(Clock::time_point now, Clock::time_point latest) const;
  // Draws once for everything that changed since the last drawing: the
  // picture, the window's size, the blink.
  void repaintIfDue();

  void upload();
  void repaint();
  // The picture enlarged by the whole factors of the scaling, or null where
  // it is drawn straight from the native texture.
  SDL_Texture* prescaled(const Scaling& scaling);

  SdlSession session_;
  Beeper beeper_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  SdlPointer<SDL_Texture> native_;     // the picture at the mode's size
  SdlPointer<SDL_Texture> prescaled_;  // its whole-factor enlargement
  PixelSize nativeSize_;
  PixelSize prescaledSize_;
  bool canPrescale_ = false;

  // The last presented frame, kept to see what changed.
  bool havePicture_ = false;
  DisplayMode mode_ = DisplayMode::Text;
  PixelSize frameSize_;
  const Font* font_ = nullptr;
  std::vector<Cell> cells_;
  std::vector<std::uint8_t> pixels_;
  TextCursor cursor_;

  Picture picture_;  // the frame rendered, without the cursor
  bool uploadNeeded_ = false;
  bool prescaleNeeded_ = false;
  bool repaintNeeded_ = false;
  bool cursorShownLit_ = false;
  Clock::time_point blinkStart_ = Clock::now();

  std::deque<std::string> pending_;  // typed keys that did not fit in the buffer yet
  bool keyDownGaveKey_ = false;
  bool closed_ = false;
  FrameTrace trace_ = FrameTrace::fromEnvironment();
};

// --- Presenting ----------------------------------------------------------------

bool SdlWindow::pictureDiffers(const Frame& frame) const {
  if (!havePicture_ || frame.mode != mode_ || frame.width != frameSize_.width || frame.height != frameSize_.height ||
      frame.font != font_)
    return true;
  // Compared as bytes: this runs at every poll of the keyboard.
  static_assert(std::has_unique_object_representations_v<Cell>);
  if (std::memcmp(cells_.data(), frame.cells, cells_.size() * sizeof(Cell)) != 0) return true;
  return frame.mode != DisplayMode::Text && std::memcmp(pixels_.data(), frame.pixels, pixels_.size()) != 0;
}

void SdlWindow::keepPicture(const Frame& frame) {
  havePicture_ = true;
  mode_ = frame.mode;
  frameSize_ = {frame.width, frame.height};
  font_ = frame.font;
  cells_.assign(frame.cells, frame.cells + kRows * kColumns);
  if (frame.mode == DisplayMode::Text) {
    pixels_.clear();
  } else {
    pixels_.assign(frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width) * frame.height);
  }
}

Frame SdlWindow::keptFrame() const {
  Frame frame;
  frame.mode = mode_;
  frame.cells = cells_.data();
  frame.cursor = cursor_;
  frame.pixels = pixels_.data();
  frame.width = frameSize_.width;
  frame.height = frameSize_.height;
  frame.font = font_;
  return frame;
}

void SdlWindow::present(const Frame& frame) {
  if (pictureDiffers(frame)) {
    keepPicture(frame);
    renderPicture(frame, picture_);
    uploadNeeded_ = true;
  }
  const TextCursor& cursor = frame.cursor;
  if (cursor.row != cursor_.row || cursor.column != cursor_.column || cursor.visible != cursor_.visible ||
      cursor.insert != cursor_.insert) {
    // A cursor that moves or appears is lit at once, so typing never hides it.
    if (cursor.visible) blinkStart_ = Clock::now();
    cursor_ = cursor;
    repaintNeeded_ = true;
  }
}

bool SdlWindow::cursorLitAt(Clock::time_point now) const {
  return cursor_.visible && cursor_blink::lit(now - blinkStart_);
}

Clock::time_point SdlWindow::nextBlinkChange(Clock::time_point now, Clock::time_point latest) const {
  if (!cursor_.visible) return latest;
  const std::optional<std::chrono::nanoseconds> change = cursor_blink::nextChange(now - blinkStart_);
  if (!change) return latest;
  return std::min(latest, blinkStart_ + *change);
}

void SdlWindow::repaintIfDue() {
  if (uploadNeeded_ || repaintNeeded_ || cursorLitAt(Clock::now()) != cursorShownLit_) repaint();
}

void SdlWindow::upload() {
  const PixelSize size{picture_.width, picture_.height};
  if (!native_ || size != nativeSize_) {
    native_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, size.width,
                                    size.height));
    nativeSize_ = size;
  }
  if (native_) SDL_UpdateTexture(native_.get(), nullptr, picture_.pixels.data(), size.width * 3);
  uploadNeeded_ = false;
  prescaleNeeded_ = true;
}

SDL_Texture* SdlWindow::prescaled(const Scaling& scaling) {
  if (!scaling.linearFinish || !canPrescale_ || (scaling.prescaleX == 1 && scaling.prescaleY == 1)) return nullptr;
  const PixelSize size{nativeSize_.width * scaling.prescaleX, nativeSize_.height * scaling.prescaleY};
  if (!prescaled_ || size != prescaledSize_) {
    prescaled_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    prescaledSize_ = size;
    if (!prescaled_) return nullptr;
    SDL_SetTextureScaleMode(prescaled_.get(), SDL_ScaleModeLinear);
    prescaleNeeded_ = true;
  }
  if (prescaleNeeded_) {
    SDL_SetTextureScaleMode(native_.get(), SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_.get(), prescaled_.get());
    SDL_RenderCopy(renderer_.get(), native_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    prescaleNeeded_ = false;
  }
  return prescaled_.get();
}

void SdlWindow::repaint() {
  SDL_Renderer* renderer = renderer_.get();
  if (uploadNeeded_) upload();
  repaintNeeded_ = false;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  PixelSize drawable;
  SDL_GetRendererOutputSize(renderer, &drawable.width, &drawable.height);
  const Scaling scaling = scalingFor(drawable, nativeSize_);
  const PixelRect& area = scaling.area;
  cursorShownLit_ = cursorLitAt(Clock::now());
  if (native_ && area.width > 0 && area.height > 0) {
    const SDL_Rect to{area.x, area.y, area.width, area.height};
    if (SDL_Texture* enlarged = prescaled(scaling)) {
      SDL_RenderCopy(renderer, enlarged, nullptr, &to);
    } else {
      SDL_SetTextureScaleMode(native_.get(), scaling.linearFinish ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer, native_.get(), nullptr, &to);
    }
    // The cursor is drawn over the scaled picture, so that a blink needs
    // neither a new upload nor a new enlargement of the picture.
    if (cursorShownLit_) {
      const Frame frame = keptFrame();
      const PixelRect shape = inArea(cursorShape(frame), nativeSize_, area);
      const Rgb ink = cursorInk(frame);
      const SDL_Rect cursor{shape.x, shape.y, shape.width, shape.height};
      SDL_SetRenderDrawColor(renderer, ink.r, ink.g, ink.b, 255);
      SDL_RenderFillRect(renderer, &cursor);
    }
  }
  SDL_RenderPresent(renderer);
  // The black window before the program's first picture is not one of its frames.
  if (havePicture_) trace_.frame();
}

// --- Keys and waiting ----------------------------------------------------------

bool SdlWindow::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  return waitUntil(keys, timeout == kNoTimeLimit ? Clock::time_point::max() : Clock::now() + timeout, true);
}

bool SdlWindow::pause(KeyBuffer& keys, std::chrono::milliseconds length) {
  return waitUntil(keys, Clock::now() + length, false);
}

bool SdlWindow::waitUntil(KeyBuffer& keys, Clock::time_point deadline, bool untilKey) {
  // Drawn here rather than in present, so that the time it takes counts
  // towards a pause and the opening animation keeps its pace.
  repaintIfDue();
  // Each pass takes the events SDL has already queued; only the wait itself
  // reads the display connection, once per pass, which keeps a poll cheap.
  bool readDisplay = false;
  for (;;) {
    movePending(keys);
    SDL_Event event;
    if (keys.full()) {
      handleOtherThanKeys();
    } else {
      while (!keys.full() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        handle(event, keys);
    }
    repaintIfDue();
    beeper_.settle();
    if (closed_) return false;
    if (untilKey && !keys.empty()) return true;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      if (readDisplay) return true;
      SDL_PumpEvents();
      readDisplay = true;
      continue;
    }
    const Clock::time_point wake = nextBlinkChange(now, deadline);
    // Rounded up, so that a wait never ends a little early and spins.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
    const int waitMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 1, std::numeric_limits<int>::max()));
    readDisplay = true;
    if (keys.full()) {
      // Keys stay queued in SDL until the program has taken some.
      SDL_Delay(static_cast<Uint32>(std::min(waitMs, 10)));
    } else if (SDL_WaitEventTimeout(&event, waitMs)) {
      handle(event, keys);
    }
  }
}

void SdlWindow::handleOtherThanKeys() {
  SDL_PumpEvents();
  SDL_Event event;
  KeyBuffer none;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN - 1) > 0 ||
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_LASTEVENT) > 0)
    handle(event, none);
}

void SdlWindow::handle(const SDL_Event& event, KeyBuffer& keys) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      handleKeyDown(event.key, keys);
      break;
    case SDL_KEYUP:
      keyDownGaveKey_ = false;
      break;
    case SDL_TEXTINPUT:
      // A key already delivered on its key-down does not type its text too.
      if (keyDownGaveKey_) {
        keyDownGaveKey_ = false;
        break;
      }
      if (!typesText(static_cast<Uint16>(SDL_GetModState()))) break;
      for (std::string& key : keysFromText(event.text.text)) deliver(std::move(key), keys);
      break;
    case SDL_RENDER_DEVICE_RESET:
      native_.reset();
      prescaled_.reset();
      uploadNeeded_ = havePicture_;
      repaintNeeded_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      prescaleNeeded_ = true;
      repaintNeeded_ = true;
      break;
    default:
      break;
  }
}

void SdlWindow::handleKeyDown(const SDL_KeyboardEvent& event, KeyBuffer& keys) {
  const SDL_Keycode key = event.keysym.sym;
  const Uint16 modifiers = event.keysym.mod;
  if (togglesFullscreen(key, modifiers)) {
    if (!event.repeat) toggleFullscreen();
    keyDownGaveKey_ = true;
    return;
  }
  std::string pcKey = pcKeyFor(key, modifiers);
  keyDownGaveKey_ = !pcKey.empty();
  if (keyDownGaveKey_) deliver(std::move(pcKey), keys);
}

void SdlWindow::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      repaintNeeded_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Modifiers released in another window never reach this one.
      SDL_SetModState(static_cast<SDL_Keymod>(SDL_GetModState() & (KMOD_NUM | KMOD_CAPS)));
      keyDownGaveKey_ = false;
      break;
    default:
      break;
  }
}

void SdlWindow::deliver(std::string key, KeyBuffer& keys) {
  // Typing wakes the cursor: lit at once, blinking again.
  blinkStart_ = Clock::now();
  trace_.key();
  if (pending_.empty() && !keys.full()) {
    keys.push(std::move(key));
  } else {
    pending_.push_back(std::move(key));
  }
}

void SdlWindow::movePending(KeyBuffer& keys) {
  while (!pending_.empty() && !keys.full()) {
    keys.push(std::move(pending_.front()));
    pending_.pop_front();
  }
}

void SdlWindow::toggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  repaintNeeded_ = true;
}

}  // namespace

std::unique_ptr<Platform> openSdlWindow() {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    const std::string drivers = desktopVideoDrivers(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // A tutor left open on a page should not keep the screen awake, nor switch
  // off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // SIGINT and SIGTERM end the program as they end any other, rather than
  // being turned into a quiet close of the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Quit();
    return nullptr;
  }
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  const char* display = std::getenv("DISPLAY");
  if (drawWithoutGpu(videoDriver ? videoDriver : "", display ? display : "", gpuUsable())) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  const PixelSize size = firstWindowSize({usable.w, usable.h});
  SdlPointer<SDL_Window> window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                                 size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SdlPointer<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
  if (!renderer) {
    renderer.reset();
    window.reset();
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWindow.width, kMinimumWindow.height);
  return std::make_unique<SdlWindow>(std::move(window), std::move(renderer));
}
