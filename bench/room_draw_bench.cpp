// Each room's idle frame drawn headless through the engine (tick, draw list, SDL, present),
// against plain SDL drawing the same visible quads one texture per picture, one call per quad, as
// a program without the engine would. Reports the main-thread CPU of each, their ratio, the
// engine's draw calls and its main-thread heap allocations per frame, and what an empty frame
// (clear and present) costs, the part of every frame that no drawing can save. An idle room
// shows nothing new in most frames, which the engine then neither draws nor presents; the
// frames it does draw are reported apart, against plain SDL too. Both loops wait for the GPU the
// same way at the end of each frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "bench_support.h"
#include "engine/core/director.h"
#include "engine/core/draw_list.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/renderer.h"
#include "game/app/globals.h"
#include "game/rooms/rooms.h"
#include "plain_sdl.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60;
constexpr int kFrames = 300;

// A picture as plain SDL would hold it: its own texture. Pictures share pages in the
// engine, so one is told by its page and its rectangle there, in texels.
struct Picture {
    const Texture* page;
    int x0, y0, x1, y1;
    bool additive;
    bool operator<(const Picture& o) const {
        return std::tie(page, x0, y0, x1, y1, additive) <
               std::tie(o.page, o.x0, o.y0, o.x1, o.y1, o.additive);
    }
};

// The visible quads of a frame in window pixels, each with the picture it shows.
struct PlainQuad {
    Picture picture;
    SDL_Vertex corners[4];
};

// From a list in window pixels; the engine's culling is checked, not trusted.
std::vector<PlainQuad> visibleQuads(const DrawList& list, int w, int h) {
    std::vector<PlainQuad> quads;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            const int base = indices[static_cast<size_t>(i)];
            PlainQuad q{{batch.texture, 0, 0, 0, 0, batch.blend == BlendMode::Additive}, {}};
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, alpha = 0;
            float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
            for (int k = 0; k < 4; ++k) {
                const DrawVertex& v = vertices[static_cast<size_t>(base + k)];
                const float x = v.x, y = v.y;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
                alpha = std::max(alpha, static_cast<float>(v.a));
                minU = std::min(minU, v.u), maxU = std::max(maxU, v.u);
                minV = std::min(minV, v.v), maxV = std::max(maxV, v.v);
                const float u = (k & 1) ? 1.0f : 0.0f, tv = (k & 2) ? 0.0f : 1.0f;
                q.corners[k] = {{x, y}, {v.r, v.g, v.b, v.a}, {u, tv}};
            }
            const bool offCanvas = maxX < 0 || minX > static_cast<float>(w) || maxY < 0 ||
                                   minY > static_cast<float>(h);
            if (alpha == 0 || offCanvas || maxX <= minX || maxY <= minY) continue;
            if (batch.texture) {
                const float tw = static_cast<float>(batch.texture->width()),
                            th = static_cast<float>(batch.texture->height());
                q.picture.x0 = static_cast<int>(std::lround(minU * tw));
                q.picture.x1 = static_cast<int>(std::lround(maxU * tw));
                q.picture.y0 = static_cast<int>(std::lround(minV * th));
                q.picture.y1 = static_cast<int>(std::lround(maxV * th));
            }
            quads.push_back(q);
        }
    }
    return quads;
}

const char* const kRoomNames[] = {"kids",    "bed",      "living", "garden",
                                  "kitchen", "bathroom", "toilet"};

void BM_RoomIdleFrame(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    state.SetLabel(kRoomNames[room]);
    Director& director = Director::instance();
    director.reset();
    director.files().clearSearchPaths();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    isIphone5 = true;
    director.runWithScene(createRoomScene(room + 1));
    Renderer* renderer = Renderer::current();
    SDL_Renderer* sdl = renderer->sdl();
    int w = 0, h = 0;
    renderer->outputSize(w, h);
    // Past the entry: the room waits for input, its idle animations run.
    for (int i = 0; i < 180; ++i) {
        director.tick(kStep);
        bench::platform()->drawFrame();
    }

    DrawList list;
    collectDrawList(*director.runningScene(), list, director.canvasSize(), w, h);
    const std::vector<PlainQuad> quads = visibleQuads(list, w, h);
    const SDL_BlendMode normal = bench::premultipliedBlend();
    const SDL_BlendMode additive = bench::additiveBlend();
    // One texture per picture, of the picture's size, filtered and blended as the engine does.
    std::map<Picture, SDL_Texture*> textures;
    std::vector<uint32_t> white;
    for (const PlainQuad& q : quads) {
        auto& made = textures[q.picture];
        if (made || !q.picture.page) continue;
        const int tw = std::max(1, q.picture.x1 - q.picture.x0),
                  th = std::max(1, q.picture.y1 - q.picture.y0);
        white.assign(static_cast<size_t>(tw) * static_cast<size_t>(th), 0xffffffffu);
        made = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
        SDL_UpdateTexture(made, nullptr, white.data(), tw * 4);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made,
                                static_cast<SDL_BlendMode>(q.picture.additive ? additive : normal));
    }
    std::vector<SDL_Texture*> quadTextures;  // looked up before the loop, as a program would
    for (const PlainQuad& q : quads) quadTextures.push_back(textures[q.picture]);
    const int quadIndices[6] = {0, 1, 2, 2, 1, 3};

    auto* sdlPlatform = dynamic_cast<SdlPlatform*>(bench::platform().get());
    double engineMs = 0, plainMs = 0, emptyMs = 0, drawnMs = 0;
    long drawnFrames = 0;
    long allocations = 0, tickAllocations = 0, plainAllocations = 0, driverAllocations = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double before = bench::threadCpuMs();
            const long allocationsBefore = threadAllocations();
            const long driverBefore = threadDriverAllocations();
            const long presentsBefore = sdlPlatform->presentedFrames();
            director.tick(kStep);
            tickAllocations += threadAllocations() - allocationsBefore;
            bench::platform()->drawFrame();
            allocations += threadAllocations() - allocationsBefore;
            driverAllocations += threadDriverAllocations() - driverBefore;
            const double frameMs = bench::threadCpuMs() - before;
            engineMs += frameMs;
            if (sdlPlatform->presentedFrames() != presentsBefore) ++drawnFrames, drawnMs += frameMs;
            bench::finishFrame(sdl);
        }
        drawCalls = bench::platform()->lastDrawCalls();
        for (int i = 0; i < kFrames; ++i) {
            const double before = bench::threadCpuMs();
            const long allocationsBefore = threadAllocations();
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            for (size_t k = 0; k < quads.size(); ++k) {
                const PlainQuad& q = quads[k];
                SDL_Texture* texture = quadTextures[k];
                if (!texture)
                    SDL_SetRenderDrawBlendMode(
                        sdl, static_cast<SDL_BlendMode>(q.picture.additive ? additive : normal));
                SDL_RenderGeometry(sdl, texture, q.corners, 4, quadIndices, 6);
            }
            SDL_RenderPresent(sdl);
            plainAllocations += threadAllocations() - allocationsBefore;
            plainMs += bench::threadCpuMs() - before;
            bench::finishFrame(sdl);
        }
        // What every frame costs before it draws anything: clearing and presenting.
        for (int i = 0; i < kFrames; ++i) {
            const double before = bench::threadCpuMs();
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            SDL_RenderPresent(sdl);
            emptyMs += bench::threadCpuMs() - before;
            bench::finishFrame(sdl);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["engine_cpu_ms"] = engineMs / frames;
    state.counters["plain_sdl_cpu_ms"] = plainMs / frames;
    state.counters["ratio"] = plainMs > 0 ? engineMs / plainMs : 0;
    state.counters["empty_frame_cpu_ms"] = emptyMs / frames;
    // The frames that showed something new, drawn and presented: what an animated frame costs.
    state.counters["frames_drawn_share"] = static_cast<double>(drawnFrames) / frames;
    const double drawnFrameMs = drawnFrames ? drawnMs / static_cast<double>(drawnFrames) : 0;
    state.counters["drawn_frame_cpu_ms"] = drawnFrameMs;
    state.counters["drawn_frame_ratio"] = plainMs > 0 ? drawnFrameMs / (plainMs / frames) : 0;
    // The same ratio with the fixed cost of an empty frame taken from both sides.
    state.counters["ratio_above_empty"] =
        plainMs > emptyMs ? (engineMs - emptyMs) / (plainMs - emptyMs) : 0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["quads_listed"] = static_cast<double>(list.indices().size() / 6);
    state.counters["quads_visible"] = static_cast<double>(quads.size());
    state.counters["pictures"] = static_cast<double>(textures.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocs_per_tick"] = static_cast<double>(tickAllocations) / frames;
    state.counters["gl_driver_allocs_per_frame"] = static_cast<double>(driverAllocations) / frames;
    state.counters["plain_sdl_allocs_per_frame"] = static_cast<double>(plainAllocations) / frames;
    for (auto& [key, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    director.reset();
}

BENCHMARK(BM_RoomIdleFrame)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runHeadless("room_draw_bench", argc, argv);
}
