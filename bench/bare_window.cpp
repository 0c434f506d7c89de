// The bare program the game's start-up and memory are measured beside: SDL2
// and SDL2_ttf only, the same window and renderer as the game's, the same
// font, one line of text, N frames at 60 a second, then it exits.
//
//   bare_window FONT_FILE FRAMES
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bare_window FONT_FILE FRAMES\n");
    return 2;
  }
  const long frames = std::atol(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Facility Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                        720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* font = TTF_OpenFont(argv[1], 28);
  if (!renderer || !font) return 1;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Pull the lever to open your cell.", {220, 224, 210, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (!texture) return 1;
  const SDL_Rect at{640 - text->w / 2, 60 - text->h / 2, text->w, text->h};
  for (long f = 0; f < frames; ++f) {
    const Uint64 start = SDL_GetTicks64();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 20, 22, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    const Uint64 spent = SDL_GetTicks64() - start;
    if (f + 1 < frames && spent < 16) SDL_Delay(Uint32(16 - spent));
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
