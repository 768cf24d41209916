// The floor under the window's start-up: SDL's video, a window of the
// program's first size on a 1280x1024 display, a renderer as the program
// makes it where there is no GPU (Xvfb), one present traced as the program
// traces its frames; then it waits until it is closed or ended.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("Axiomatica anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1152, 864,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (const char* trace = std::getenv("AXIOMATICA_TRACE_FD")) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(std::atoi(trace), "frame %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
  }
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {}
  SDL_Quit();
  return 0;
}
