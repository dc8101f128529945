// Frame time (update plus drawing) of rotated, tinted sprites headless through the engine, against
// a plain SDL loop that draws the same quads with one SDL_RenderGeometry call.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench_support.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "plain_sdl.h"

namespace {

using namespace engine;

// A 64-pixel soft dot, premultiplied like the texture cache makes them.
Ref<Picture> softDot() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre lies between pixels 31 and 32, hence 31.5. Next to it d is about 0.022
            // and alpha 249. In a corner d is about 1.39, so the clamp to 0 keeps a negative value
            // out of the unsigned cast.
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32;
            const auto a = static_cast<uint8_t>(std::max(0.0f, 1 - d) * 255);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // White premultiplied by its alpha: all four channels hold the same value.
            p[0] = p[1] = p[2] = p[3] = a;
        }
    return makeRef<Picture>("dot", 64, 64, s);
}

// Ticks and draws through the director and platform shared by the process, so the platform must be
// open before this runs.
void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director& director = Director::instance();
    auto scene = Scene::create(engine::Director::instance().timeline(),
                               engine::Director::instance().canvasSize());
    Ref<Picture> dot = softDot();
    for (int i = 0; i < count; ++i) {
        auto sprite = makeRef<Sprite>(engine::Director::instance().timeline(), dot);
        // The remainders scatter the sprites over 1024 by 768 in a repeatable way; the plain loop
        // repeats the same formulas, and both must change together.
        sprite->setPosition(static_cast<float>(i * 37 % 1024), static_cast<float>(i * 53 % 768));
        sprite->setColor({255, static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13)});
        sprite->setOpacity(200);
        // A full turn in 2 s is 3 degrees per tick of 1/60 s.
        sprite->runAction(repeatForever(rotateBy(2, 360)));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    // Ten frames before timing keep the work of the first frames out of the times and the
    // allocation count.
    for (int i = 0; i < 10; ++i) director.tick(1.0f / 60), bench::platform()->drawFrame();
    long allocations = 0;
    for (auto _ : state) {
        const long before = threadAllocations();
        director.tick(1.0f / 60);
        bench::platform()->drawFrame();
        allocations += threadAllocations() - before;  // the engine's frame, not the wait below
        // Inside the timed loop, so the GPU's drawing counts in the frame time.
        bench::finishFrame(Renderer::current()->sdl());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = bench::platform()->lastDrawCalls();
    director.runWithScene(nullptr);
}

void BM_PlainSdlFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SDL_Renderer* r = Renderer::current()->sdl();
    Ref<Picture> dot = softDot();
    SDL_Texture* texture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(texture, nullptr, dot->pixels()->pixels, dot->pixels()->pitch);
    // Filtered and blended as the engine does: linear, premultiplied alpha.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, bench::premultipliedBlend());
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(count) * 4);
    std::vector<int> indices;
    // Two triangles per quad sharing the edge 1-2; quad 1 gets 4, 5, 6, 6, 5, 7. The indices hold
    // for every frame, so only the vertices are rewritten.
    for (int i = 0; i < count; ++i)
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(i * 4 + k);
    float angle = 0;
    for (auto _ : state) {
        angle += 3;  // the same turn a frame as the engine's sprites
        for (int i = 0; i < count; ++i) {
            // SDL's y grows downwards, so the height is flipped: sprite 1, at (37, 53) in the
            // engine, is drawn here at (37, 715).
            const float x = static_cast<float>(i * 37 % 1024),
                        y = 768 - static_cast<float>(i * 53 % 768);
            // 0.01745 turns degrees into radians, and 32 is half the dot's side, so c and s rotate
            // and scale the unit corners at once.
            const float c = std::cos(angle * 0.01745f) * 32, s = std::sin(angle * 0.01745f) * 32;
            // The engine's tint, premultiplied by the opacity of 200.
            const auto pm = [](int c) { return static_cast<uint8_t>(c * 200 / 255); };
            // The casts wrap as in the engine's scene: for i = 37, 259 becomes 3, then pm gives 2.
            const SDL_Color colour{pm(255), pm(static_cast<uint8_t>(i * 7)),
                                   pm(static_cast<uint8_t>(i * 13)), 200};
            const float corner[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
            for (int k = 0; k < 4; ++k) {
                const float cx = corner[k][0], cy = corner[k][1];
                // Corners from -1 to 1 map to texture coordinates from 0 to 1.
                vertices[i * 4 + k] = {{x + cx * c - cy * s, y + cx * s + cy * c},
                                       colour,
                                       {(cx + 1) / 2, (cy + 1) / 2}};
            }
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(r);
        bench::finishFrame(r);
    }
    SDL_DestroyTexture(texture);
}

// Both sides take the same sprite counts, so their times compare pair by pair.
BENCHMARK(BM_EngineFrame)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSdlFrame)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runHeadless("render_bench", argc, argv);
}
