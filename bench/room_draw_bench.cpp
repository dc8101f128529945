// Each room's idle frame drawn headless through the engine (tick, draw list, SDL, present), in
// steady state: measured from 20 s after the room opens, when its hints have begun, for 10 s of
// game time. Before it records, it waits for every picture, and a room that shows nothing is an
// error, not a figure. Each frame's quads are recorded as the engine drew them and drawn again
// by plain SDL, frame by frame, in two ways: one texture per picture and one call per quad, as a
// program without the engine would; and from the same atlas pages with the engine's own
// batches, as a program with the engine's atlas would. The sides take turns frame by frame, so
// the machine's load and the driver's state weigh on them alike, and pay the same after each
// present: the engine's pacer (a fence, two frames in flight) inside the time measured, and a
// wait for the GPU outside it. Reports the main-thread CPU of each, the ratios (the steady idle
// room, every frame counted, and the frames the engine drew against the plain loops' drawing of
// the same frames), the engine's draw calls and its main-thread heap allocations per frame, and
// what an empty frame (clear and present) costs. An idle room shows nothing new in many frames,
// which the engine then neither draws nor presents; a plain loop draws every frame.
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
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/platform/gpu_pacer.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/draw_list.h"
#include "engine/services/file_locator.h"
#include "frame_quads.h"
#include "game/app/globals.h"
#include "game/rooms/rooms.h"
#include "plain_sdl.h"
#include "tests/support/fresh_engine.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60;
constexpr int kEntryFrames = 20 * 60;  // 20 s: the room has opened and its hints run
constexpr int kFrames = 10 * 60;       // 10 s of steady idle play, several hint rounds

// A picture as plain SDL would hold it: its own texture. Pictures share pages in the
// engine, so one is told by its page and its rectangle there, in texels.
struct PlainPicture {
    const engine::Picture* page;
    int x0, y0, x1, y1;
    bool additive;
    bool operator<(const PlainPicture& o) const {
        return std::tie(page, x0, y0, x1, y1, additive) <
               std::tie(o.page, o.x0, o.y0, o.x1, o.y1, o.additive);
    }
};

// The visible quads of a frame in window pixels, each with the picture it shows: corners for a
// texture of the picture alone, onPage for the engine's page (the engine's own vertices).
struct PlainQuad {
    PlainPicture picture;
    SDL_Vertex corners[4];
    SDL_Vertex onPage[4];
};

// From a list in window pixels; the engine's culling is checked, not trusted.
std::vector<PlainQuad> visibleQuads(const DrawList& list, int w, int h) {
    std::vector<PlainQuad> quads;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            const int base = indices[static_cast<size_t>(i)];
            PlainQuad q{{batch.picture, 0, 0, 0, 0, batch.blend == BlendMode::Additive}, {}, {}};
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
                q.onPage[k] = {{x, y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
            }
            const bool offCanvas = maxX < 0 || minX > static_cast<float>(w) || maxY < 0 ||
                                   minY > static_cast<float>(h);
            if (alpha == 0 || offCanvas || maxX <= minX || maxY <= minY) continue;
            if (batch.picture) {
                const float tw = static_cast<float>(batch.picture->width()),
                            th = static_cast<float>(batch.picture->height());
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

// A white texture of w x h, filtered and blended as the engine's pictures.
SDL_Texture* whiteTexture(SDL_Renderer* sdl, int w, int h, SDL_BlendMode blend) {
    std::vector<uint32_t> white(static_cast<size_t>(w) * static_cast<size_t>(h), 0xffffffffu);
    SDL_Texture* made =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(made, nullptr, white.data(), w * 4);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(made, blend);
    return made;
}

// The main-thread CPU of one frame drawn by draw(), which is then waited for on the GPU,
// outside the time measured: every frame starts with the GPU idle.
template <typename Draw>
double timeFrame(SDL_Renderer* sdl, Draw draw) {
    const double before = bench::threadCpuMs();
    draw();
    const double ms = bench::threadCpuMs() - before;
    bench::finishFrame(sdl);
    return ms;
}

double sum(const std::vector<double>& values, const std::vector<bool>* only = nullptr) {
    double total = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (!only || (*only)[i]) total += values[i];
    return total;
}

void BM_RoomIdleFrame(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    state.SetLabel(kRoomNames[room]);
    Director& director = Director::instance();
    support::resetEngine();
    director.files().clearSearchPaths();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    isIphone5 = true;
    director.runWithScene(createRoomScene(room + 1));
    Renderer* renderer = Renderer::current();
    SDL_Renderer* sdl = renderer->sdl();
    int w = 0, h = 0;
    renderer->outputSize(w, h);
    // Past the entry and into the hints, frame by frame as the game plays.
    for (int i = 0; i < kEntryFrames; ++i) {
        director.tick(kStep);
        bench::platform()->drawFrame();
    }
    // Every picture asked for is on its page before the frames are recorded.
    renderer->finishPictures();
    DrawList list;
    collectDrawList(*director.runningScene(), list, director.canvasSize(), w, h);
    for (const DrawBatch& batch : list.batches()) {
        if (batch.picture && !batch.picture->isDrawable()) {
            state.SkipWithError("a picture of the room is not on its page");
            return;
        }
    }
    if (visibleQuads(list, w, h).empty()) {
        state.SkipWithError("the room shows nothing");
        return;
    }
    const SDL_BlendMode normal = bench::premultipliedBlend();
    const SDL_BlendMode additive = bench::additiveBlend();
    auto blendOf = [&](const PlainPicture& p) { return p.additive ? additive : normal; };
    const int quadIndices[6] = {0, 1, 2, 2, 1, 3};

    // The plain loops pace as the engine does after each present: a fence per frame, waiting
    // for the one of two frames before, inside the time measured on both sides.
    GpuPacer plainPacer;
    auto* sdlPlatform = dynamic_cast<SdlPlatform*>(bench::platform().get());
    std::vector<double> engineMs, perPictureMs, samePagesMs, emptyMs;
    std::vector<bool> drawn;
    long allocations = 0, tickAllocations = 0, plainAllocations = 0, driverAllocations = 0;
    int drawCalls = 0;
    bench::FrameQuads recorded;                   // each frame's batches, as the engine drew them
    std::vector<std::vector<PlainQuad>> visible;  // and its visible quads, picture by picture
    std::map<PlainPicture, SDL_Texture*> textures;
    std::vector<std::vector<SDL_Texture*>> quadTextures;  // each visible quad's, looked up before
    std::vector<SDL_Texture*> pageTextures;  // one per page of the recording, as pages appear
    // Each of the sides draws frame i in turn, every one from an idle GPU, so the driver's state
    // (its threads' wake-ups, its caches) and the machine's load change under all of them
    // alike. Between the sides, outside the time measured: the engine's frame is recorded, and
    // the plain side's textures are made for the pictures it shows first.
    auto drawEngineFrame = [&] {
        const long allocationsBefore = threadAllocations();
        const long driverBefore = threadDriverAllocations();
        const long presentsBefore = sdlPlatform->presentedFrames();
        director.tick(kStep);
        tickAllocations += threadAllocations() - allocationsBefore;
        bench::platform()->drawFrame();
        allocations += threadAllocations() - allocationsBefore;
        driverAllocations += threadDriverAllocations() - driverBefore;
        drawn.push_back(sdlPlatform->presentedFrames() != presentsBefore);
    };
    auto recordEngineFrame = [&] {
        collectDrawList(*director.runningScene(), list, director.canvasSize(), w, h);
        recorded.record(list);
        std::vector<PlainQuad>& quads = visible.emplace_back(visibleQuads(list, w, h));
        std::vector<SDL_Texture*>& looked = quadTextures.emplace_back();
        for (const PlainQuad& q : quads) {
            SDL_Texture* picture = nullptr;
            if (q.picture.page) {
                SDL_Texture*& made = textures[q.picture];
                if (!made)
                    made =
                        whiteTexture(sdl, std::max(1, q.picture.x1 - q.picture.x0),
                                     std::max(1, q.picture.y1 - q.picture.y0), blendOf(q.picture));
                picture = made;
            }
            looked.push_back(picture);
        }
        while (pageTextures.size() < recorded.pages.size()) {
            const auto& page = recorded.pages[pageTextures.size()];
            pageTextures.push_back(whiteTexture(sdl, page.width, page.height, normal));
        }
    };
    auto drawPerPicture = [&](int i) {
        const long allocationsBefore = threadAllocations();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const auto& quads = visible[static_cast<size_t>(i)];
        for (size_t k = 0; k < quads.size(); ++k) {
            SDL_Texture* texture = quadTextures[static_cast<size_t>(i)][k];
            if (!texture) SDL_SetRenderDrawBlendMode(sdl, blendOf(quads[k].picture));
            SDL_RenderGeometry(sdl, texture, quads[k].corners, 4, quadIndices, 6);
        }
        SDL_RenderPresent(sdl);
        plainPacer.framePresented();
        plainAllocations += threadAllocations() - allocationsBefore;
    };
    auto drawSamePages = [&](int i) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const bench::RecordedBatch& batch : recorded.frames[static_cast<size_t>(i)]) {
            SDL_Texture* texture =
                batch.page >= 0 ? pageTextures[static_cast<size_t>(batch.page)] : nullptr;
            const SDL_BlendMode blend = batch.additive ? additive : normal;
            if (texture)
                SDL_SetTextureBlendMode(texture, blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, blend);
            SDL_RenderGeometry(sdl, texture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
        }
        SDL_RenderPresent(sdl);
        plainPacer.framePresented();
    };
    // What every frame costs before it draws anything: clearing and presenting.
    auto drawEmpty = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
        plainPacer.framePresented();
    };
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            engineMs.push_back(timeFrame(sdl, drawEngineFrame));
            recordEngineFrame();
            perPictureMs.push_back(timeFrame(sdl, [&] { drawPerPicture(i); }));
            samePagesMs.push_back(timeFrame(sdl, [&] { drawSamePages(i); }));
            emptyMs.push_back(timeFrame(sdl, drawEmpty));
        }
        drawCalls = bench::platform()->lastDrawCalls();
    }
    for (SDL_Texture* page : pageTextures) SDL_DestroyTexture(page);
    const double frames = kFrames;
    const double engineAll = sum(engineMs), perPicture = sum(perPictureMs) / frames;
    const double samePages = sum(samePagesMs) / frames;
    const long drawnFrames = std::count(drawn.begin(), drawn.end(), true);
    state.counters["engine_cpu_ms"] = engineAll / frames;
    state.counters["plain_per_picture_cpu_ms"] = perPicture;
    state.counters["plain_same_pages_cpu_ms"] = samePages;
    // The steady idle room, every frame counted, against a plain program that draws every frame.
    state.counters["idle_ratio_per_picture"] = perPicture > 0 ? engineAll / frames / perPicture : 0;
    state.counters["empty_frame_cpu_ms"] = sum(emptyMs) / frames;
    // The frames that showed something new, drawn and presented, against the plain loops'
    // drawing of the same frames: what an animated frame costs.
    state.counters["frames_drawn_share"] = static_cast<double>(drawnFrames) / frames;
    const double perDrawn = drawnFrames ? 1.0 / static_cast<double>(drawnFrames) : 0;
    const double drawnFrameMs = sum(engineMs, &drawn) * perDrawn;
    const double samePagesDrawn = sum(samePagesMs, &drawn) * perDrawn;
    const double perPictureDrawn = sum(perPictureMs, &drawn) * perDrawn;
    state.counters["drawn_frame_cpu_ms"] = drawnFrameMs;
    state.counters["drawn_ratio_same_pages"] =
        samePagesDrawn > 0 ? drawnFrameMs / samePagesDrawn : 0;
    state.counters["drawn_ratio_per_picture"] =
        perPictureDrawn > 0 ? drawnFrameMs / perPictureDrawn : 0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["same_pages_calls"] =
        static_cast<double>(recorded.frames.empty() ? 0 : recorded.frames.back().size());
    state.counters["quads_per_frame"] = static_cast<double>(recorded.quads()) / frames;
    size_t visibleCount = 0;
    for (const auto& frame : visible) visibleCount += frame.size();
    state.counters["quads_visible_per_frame"] = static_cast<double>(visibleCount) / frames;
    state.counters["pictures"] = static_cast<double>(textures.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocs_per_tick"] = static_cast<double>(tickAllocations) / frames;
    state.counters["gl_driver_allocs_per_frame"] = static_cast<double>(driverAllocations) / frames;
    state.counters["plain_sdl_allocs_per_frame"] = static_cast<double>(plainAllocations) / frames;
    for (auto& [key, texture] : textures) SDL_DestroyTexture(texture);
    support::resetEngine();
}

BENCHMARK(BM_RoomIdleFrame)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runHeadless("room_draw_bench", argc, argv);
}
