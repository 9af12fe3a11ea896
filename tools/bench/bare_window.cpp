// Opens a window like the game's and shows one empty frame.

#include <SDL.h>

#include "bench/measure.h"

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* card = SDL_CreateRenderer(window, -1, 0);
  if (!card) return 1;

  SDL_RenderClear(card);
  SDL_RenderPresent(card);
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  // Reading one pixel back makes SDL finish the drawing it was given, so the start reported below
  // includes the frame itself and not just the handing over of it.
  SDL_RenderReadPixels(card, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);

  zorvas::bench::ReportStart();
  SDL_Quit();
}
