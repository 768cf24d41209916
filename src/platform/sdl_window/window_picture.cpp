#include "platform/sdl_window/window_picture.h"

#include "platform/cursor_shape.h"

WindowPicture::WindowPicture(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  canPrescale_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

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
  const bool shownLit = lit && tracker_.shown().cursor.visible;
  return uploadNeeded_ || redrawNeeded_ || shownLit != drawnLit_;
}

void WindowPicture::texturesLost() {
  native_.reset();
  prescaled_.reset();
  uploadNeeded_ = tracker_.holdsFrame();
  redrawNeeded_ = true;
}

void WindowPicture::targetsLost() {
  prescaleNeeded_ = true;
  redrawNeeded_ = true;
}

void WindowPicture::upload() {
  const PixelSize size{picture_.width, picture_.height};
  if (!native_ || size != nativeSize_) {
    native_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    nativeSize_ = size;
  }
  if (native_) SDL_UpdateTexture(native_.get(), nullptr, picture_.pixels.data(), size.width * 3);
  ++work_.uploads;
  uploadNeeded_ = false;
  prescaleNeeded_ = true;
}

SDL_Texture* WindowPicture::prescaled(const Scaling& scaling) {
  if (!scaling.linearFinish || !canPrescale_ || (scaling.prescaleX == 1 && scaling.prescaleY == 1)) return nullptr;
  const PixelSize size{nativeSize_.width * scaling.prescaleX, nativeSize_.height * scaling.prescaleY};
  if (!prescaled_ || size != prescaledSize_) {
    prescaled_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    prescaledSize_ = size;
    if (!prescaled_) return nullptr;
    SDL_SetTextureScaleMode(prescaled_.get(), SDL_ScaleModeLinear);
    prescaleNeeded_ = true;
  }
  if (prescaleNeeded_) {
    SDL_SetTextureScaleMode(native_.get(), SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, prescaled_.get());
    SDL_RenderCopy(renderer_, native_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    prescaleNeeded_ = false;
  }
  return prescaled_.get();
}

void WindowPicture::draw(bool lit) {
  if (uploadNeeded_) upload();
  redrawNeeded_ = false;
  drawnLit_ = lit && tracker_.shown().cursor.visible;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  DrawablePixelSize output;
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  const Scaling scaling = scalingFor(output, nativeSize_);
  const DrawablePixelRect& area = scaling.area;
  if (native_ && area.width > 0 && area.height > 0) {
    const SDL_Rect to{area.x, area.y, area.width, area.height};
    if (SDL_Texture* enlarged = prescaled(scaling)) {
      SDL_RenderCopy(renderer_, enlarged, nullptr, &to);
    } else {
      SDL_SetTextureScaleMode(native_.get(), scaling.linearFinish ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, native_.get(), nullptr, &to);
    }
    // The cursor is drawn over the scaled picture, so that a blink needs
    // neither a new upload nor a new enlargement of the picture.
    if (drawnLit_) drawCursor(area);
  }
  SDL_RenderPresent(renderer_);
  ++work_.draws;
}

void WindowPicture::drawCursor(const DrawablePixelRect& area) {
  const Frame frame = tracker_.shown().view();
  const DrawablePixelRect shape = inArea(cursorShape(frame), nativeSize_, area);
  const Rgb ink = cursorInk(frame);
  const SDL_Rect cursor{shape.x, shape.y, shape.width, shape.height};
  SDL_SetRenderDrawColor(renderer_, ink.r, ink.g, ink.b, 255);
  SDL_RenderFillRect(renderer_, &cursor);
}
