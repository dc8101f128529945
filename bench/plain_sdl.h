// The plain SDL side of the drawing benchmarks: what a program without the engine does to draw
// the same pictures, filtered and blended as the engine draws them.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace bench {

// Waits until the GPU has drawn the frame, by reading one pixel back; both sides of a
// comparison end their frames this way.
inline void finishFrame(SDL_Renderer* renderer) {
    uint32_t pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Pictures with premultiplied alpha: normal blending, and additive for particles.
inline SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
inline SDL_BlendMode additiveBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace bench
