/*
 * Keeps the latest frame and draws it with as little work as the change allows. show compares
 * frames and renders a changed picture into picture_; draw later uploads it to the texture if
 * needed, scales it into the output and puts the cursor on top. The flags uploadNeeded_ and
 * redrawNeeded_ and the last drawn blink state carry what is outstanding between these calls, and
 * due reads them to tell whether a draw is worthwhile.
 */
#include "platform/sdl_window/window_picture.h"

#include <cstring>

#include "platform/cursor_shape.h"

namespace {

// The picture written into `texture` (of 32-bit pixels) enlarged by whole
// factors: each native row is widened once and then copied for the others.
void fill(SDL_Texture* texture, const Picture& picture, int factorX, int factorY) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  const int width = picture.width * factorX;
  auto* bytes = static_cast<Uint8*>(pixels);
  for (int y = 0; y < picture.height; ++y) {
    // The pitch is the texture's row length in bytes and may exceed width * 4, so rows are located
    // by it. With factorY 2, native row 3 fills texture row 6 and is copied to row 7.
    Uint8* first = bytes + static_cast<std::ptrdiff_t>(y) * factorY * pitch;
    auto* row = reinterpret_cast<Uint32*>(first);
    for (int x = 0; x < picture.width; ++x) {
      const Rgb colour = picture.at(x, y);
      // Red 255, green 128, blue 0 becomes 0xFF8000; the top byte is unused in RGB888.
      const Uint32 word = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
      for (int copy = 0; copy < factorX; ++copy) *row++ = word;
    }
    for (int copy = 1; copy < factorY; ++copy)
      std::memcpy(first + static_cast<std::ptrdiff_t>(copy) * pitch, first, static_cast<std::size_t>(width) * 4);
  }
  SDL_UnlockTexture(texture);
}

}  // namespace

WindowPicture::WindowPicture(SDL_Renderer* renderer) : renderer_(renderer) {}

bool WindowPicture::show(const Frame& frame) {
  const FrameChange change = tracker_.show(frame);
  if (change.picture()) {
    renderPicture(frame, picture_);
    ++work_.renders;
    uploadNeeded_ = true;
  }
  if (change.cursor) redrawNeeded_ = true;
  return change.cursor;
}

bool WindowPicture::due(bool lit) const {
  // A hidden cursor counts as unlit, so the blink causes no redraws while there is none to show.
  const bool shownLit = lit && tracker_.shown().cursor.visible;
  return uploadNeeded_ || redrawNeeded_ || shownLit != drawnLit_;
}

void WindowPicture::texturesLost() {
  // The rendered picture_ survives, so the next draw only has to create and fill a new texture.
  texture_.reset();
  redrawNeeded_ = true;
}

SDL_Texture* WindowPicture::textureFor(const Scaling& scaling) {
  if (!tracker_.holdsFrame()) return nullptr;
  // Only the linear finish needs the enlargement first, which keeps its smoothing to the edges of
  // the enlarged pixels. A 320 by 200 picture with factors 2 and 2 needs a 640 by 400 texture.
  const int factorX = scaling.linearFinish ? scaling.prescaleX : 1;
  const int factorY = scaling.linearFinish ? scaling.prescaleY : 1;
  const PixelSize size{picture_.width * factorX, picture_.height * factorY};
  if (!texture_ || size != textureSize_) {
    // 32-bit pixels, as the window holds them, so that SDL scales them
    // without converting each one.
    texture_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    textureSize_ = size;
    // A new texture holds no picture yet, so it is filled even when the frame has not changed.
    uploadNeeded_ = true;
    if (!texture_) return nullptr;
  }
  if (uploadNeeded_) {
    fill(texture_.get(), picture_, factorX, factorY);
    ++work_.uploads;
    uploadNeeded_ = false;
  }
  // Set on each use, since a linear finish with factors of 1 shares its texture size with the
  // nearest one.
  SDL_SetTextureScaleMode(texture_.get(), scaling.linearFinish ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture_.get();
}

void WindowPicture::draw(bool lit) {
  redrawNeeded_ = false;
  drawnLit_ = lit && tracker_.shown().cursor.visible;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  DrawablePixelSize output;
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  const PixelSize native{picture_.width, picture_.height};
  const Scaling scaling = scalingFor(output, native);
  const DrawablePixelRect& area = scaling.area;
  // With an empty area the window is just cleared to black, and a pending upload waits for a later
  // draw.
  if (area.width > 0 && area.height > 0) {
    if (SDL_Texture* texture = textureFor(scaling)) {
      const SDL_Rect to{area.x, area.y, area.width, area.height};
      SDL_RenderCopy(renderer_, texture, nullptr, &to);
      // The cursor is drawn over the scaled picture, so that a blink needs
      // neither a new upload nor a new enlargement of the picture.
      if (drawnLit_) drawCursor(area, native);
    }
  }
  SDL_RenderPresent(renderer_);
  ++work_.draws;
}

void WindowPicture::drawCursor(const DrawablePixelRect& area, PixelSize native) {
  const Frame frame = tracker_.shown().view();
  // The shape is in native pixels and is mapped into the same area as the picture, so the two stay
  // aligned at any scale.
  const DrawablePixelRect shape = inArea(cursorShape(frame), native, area);
  const Rgb ink = cursorInk(frame);
  const SDL_Rect cursor{shape.x, shape.y, shape.width, shape.height};
  SDL_SetRenderDrawColor(renderer_, ink.r, ink.g, ink.b, 255);
  SDL_RenderFillRect(renderer_, &cursor);
}
