#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>
#include <string>

// SDL's start and end: the video subsystem, the program's window and its
// renderer, made together and ended together, SDL itself last.
class SdlSession {
 public:
  // Null, with SDL's reason in `whyNot`, when no display can be opened.
  static std::unique_ptr<SdlSession> open(std::string& whyNot);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlSession() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
