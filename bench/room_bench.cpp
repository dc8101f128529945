// The Kids room: building it (pictures decoded for the first visit, cached for a repeat visit)
// and one frame with every hint active (game tick plus filling the draw list), with the heap
// allocations of a steady frame, one in which no hint run starts, and of a whole run cycle.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_support.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/scene/draw_list.h"
#include "engine/services/file_locator.h"
#include "game/app/globals.h"
#include "game/rooms/rooms.h"
#include "tests/support/fresh_engine.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60;

void freshDirector() {
    Director& director = Director::instance();
    support::resetEngine();
    director.files().clearSearchPaths();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    isIphone5 = true;  // launch sets it on every device
}

Room* roomOf(Scene* scene) {
    return static_cast<Room*>(scene->children()[0].get());
}

void BM_KidsRoomBuildFirstVisit(benchmark::State& state) {
    setConsoleLog(false);
    for (auto _ : state) {
        state.PauseTiming();
        freshDirector();  // an empty picture cache
        state.ResumeTiming();
        Ref<Scene> scene = KidsRoom::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
    support::resetEngine();
}

void BM_KidsRoomBuildRepeatVisit(benchmark::State& state) {
    setConsoleLog(false);
    freshDirector();
    Director& director = Director::instance();
    Ref<Scene> warm = KidsRoom::createScene();  // the first visit decodes the pictures
    for (auto _ : state) {
        Ref<Scene> scene = KidsRoom::createScene();
        benchmark::DoNotOptimize(scene.get());
        // A tick between visits, as the game has: the scheduler and the action manager drop
        // what belonged to the last room's nodes, so builds do not pile up behind each other.
        state.PauseTiming();
        scene = nullptr;
        director.tick(kStep);
        state.ResumeTiming();
    }
    support::resetEngine();
}

// Every hint at once: a hint run on every item, the target hint and all twelve dust hints
// shown; then frames go by until just after a run, so the next runs are 3 s apart.
Room* kidsRoomWithEveryHint() {
    freshDirector();
    Director& director = Director::instance();
    director.runWithScene(KidsRoom::createScene());
    Room* room = roomOf(director.runningScene());
    director.tick(kStep);
    room->LevelComplete();  // hint runs every 3 s from now
    room->ShowIndication();
    room->TargetIndication->setOpacity(255);
    for (int k = 1; k <= 4; ++k) {
        room->WhiteDustIndication[k]->setOpacity(255);
        room->WallDustIndication[k]->setOpacity(255);
        room->FloorDustIndication[k]->setOpacity(255);
    }
    for (int i = 0; i < 60 * 10; ++i) director.tick(kStep);
    return room;
}

void BM_KidsRoomFrameEveryHint(benchmark::State& state) {
    setConsoleLog(false);
    kidsRoomWithEveryHint();
    Director& director = Director::instance();
    DrawList list;
    const long before = threadAllocations();
    for (auto _ : state) {
        director.tick(kStep);
        list.clear();
        collectDrawList(*director.runningScene(), list);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(threadAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
    state.counters["batches"] = static_cast<double>(list.batches().size());
    support::resetEngine();
}

// 30 s of frames counted one by one: which frames allocate, and how much. A frame in which a
// hint run starts allocates that run's actions (one frame in 180); the frames in which the
// engine retires finished actions (a hint's flash ending) allocate inside the engine's action
// manager; every other frame allocates nothing.
void BM_KidsRoomSteadyFrameAllocations(benchmark::State& state) {
    setConsoleLog(false);
    kidsRoomWithEveryHint();
    Director& director = Director::instance();
    DrawList list;
    long allocatingFrames = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = threadAllocations();
        director.tick(kStep);
        list.clear();
        collectDrawList(*director.runningScene(), list);
        const long made = threadAllocations() - before;
        allocatingFrames += made > 0;
        allocations += made;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["frames_that_allocated"] = static_cast<double>(allocatingFrames);
    state.counters["hint_runs"] = frames / 180;
    state.counters["allocs_per_allocating_frame"] =
        allocatingFrames ? static_cast<double>(allocations) / allocatingFrames : 0.0;
    support::resetEngine();
}

BENCHMARK(BM_KidsRoomBuildFirstVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KidsRoomBuildRepeatVisit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KidsRoomFrameEveryHint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KidsRoomSteadyFrameAllocations)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::runBenchmarks(argc, argv);
    return 0;
}
