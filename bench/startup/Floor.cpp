// The floor any SDL game pays: a window of the game's size, one line of text drawn once, then
// nothing but waiting for events. The start-up measurements compare the game with it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Window, renderer and font are set up first, then the text becomes a texture that each draw
// copies, so a redraw needs no font work. It returns 2 for a wrong argument count, 1 when set-up
// fails and 0 after the event loop ends.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s FONT.ttf [WIDTH HEIGHT]   (576 x 1024 by default)\n", argv[0]);
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 576, height = argc == 4 ? std::atoi(argv[3]) : 1024;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    // A failed window leaves the renderer null too, so the one check below covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "FreeCell", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    // Centred: text 200 wide in a 576 window starts at x = (576 - 200) / 2 = 188.
    const SDL_Rect place{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
    SDL_FreeSurface(text);
    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, 31, 110, 58, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
    };
    draw();
    SDL_Event event;
    // Blocks while no event is waiting, so an idle window draws no frames.
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
    }
    SDL_DestroyTexture(texture);
    // The font must be closed before TTF_Quit shuts its library down.
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
