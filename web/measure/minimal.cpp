// The smallest SDL2 page, built as the game's page is (same emscripten, same SDL, same
// optimisation): a window, an accelerated renderer and a cleared frame each animation frame.
// scripts/web.sh --measure sets the game's sizes and its first frame against this page's.
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* gRenderer = nullptr;
bool gFirst = true;

void frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(gRenderer, 191, 230, 255, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderPresent(gRenderer);
    if (gFirst) EM_ASM({ window.firstFrameAt = performance.now(); });
    gFirst = false;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", 0, 0, 1280, 768, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    gRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!gRenderer) return 1;
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
