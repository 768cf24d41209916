#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/picture.h"
#include "platform/sdl_window/scaling.h"
#include "screen/frame.h"

// What the window shows: the last frame, rendered at its mode's size,
// enlarged by whole factors where the scaling asks for it, into a texture
// drawn scaled into the 4:3 area of the renderer's output, with the text
// cursor over it. A frame is rendered and uploaded again only when
// its picture differs from the kept one, and the window is drawn again only
// when something has changed since it was last drawn: the picture, the
// cursor or its blink, the output's size or contents.
class WindowPicture {
 public:
  explicit WindowPicture(SDL_Renderer* renderer);
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // Keeps the frame to show. True when its cursor moved, appeared or went.
  bool show(const Frame& frame);
  const TextCursor& cursor() const { return tracker_.shown().cursor; }
  // The kept frame's rows as UTF-8, each ended by a line end.
  std::string text() const { return tracker_.shown().text(); }

  // Whether the window must be drawn again to show the cursor `lit` or not.
  bool due(bool lit) const;
  void draw(bool lit);
  // Before the first frame the window is black, and no frame has been drawn.
  bool holdsFrame() const { return tracker_.holdsFrame(); }

  // The output was resized or uncovered: it is drawn again in full.
  void outputChanged() { redrawNeeded_ = true; }
  // The renderer lost its textures.
  void texturesLost();

  // How often frames were rendered, uploaded and drawn.
  struct Work {
    std::size_t renders = 0;
    std::size_t uploads = 0;
    std::size_t draws = 0;
  };
  const Work& work() const { return work_; }

 private:
  // The picture as the scaling draws it: at the mode's size, or enlarged by
  // the scaling's whole factors; uploaded again only when it changed. Null
  // before the first frame.
  SDL_Texture* textureFor(const Scaling& scaling);
  void drawCursor(const DrawablePixelRect& area, PixelSize native);

  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  SDL_Renderer* renderer_;
  FrameTracker tracker_;
  Picture picture_;  // the kept frame rendered, without the cursor
  Texture texture_;  // the picture as last drawn
  PixelSize textureSize_;
  bool uploadNeeded_ = false;
  bool redrawNeeded_ = true;  // the cursor or the output changed
  bool drawnLit_ = false;
  Work work_;
};
