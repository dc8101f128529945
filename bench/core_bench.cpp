// One engine tick of a tree of sprites that run the kind of actions the rooms run: a sequence
// that ends, and a forever-repeat that never does.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "tests/support/fresh_engine.h"

namespace {

using namespace engine;

// Starts from a reset engine, so sprites and actions from an earlier call do not add to the tree
// being timed.
void buildTree(int count) {
    Director& director = Director::instance();
    support::resetEngine();
    auto scene = Scene::create(engine::Director::instance().timeline(),
                               engine::Director::instance().canvasSize());
    auto texture = makeRef<Picture>("bench", 64, 64, nullptr);
    for (int i = 0; i < count; ++i) {
        auto sprite = makeRef<Sprite>(engine::Director::instance().timeline(), texture);
        sprite->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
        // At 1/60 s a tick the delay lasts about 60,000 ticks, so a shorter run times the sequence
        // while it waits and never reaches the move.
        sprite->runAction(sequence(delayTime(1000), moveBy(1, {10, 0})));
        // One round takes 0.2 + 0.2 + 0.6 = 1 s, or 60 ticks, and brings the scale back to 1.0, so
        // the load stays even however long the run is.
        sprite->runAction(
            repeatForever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f), rotateBy(0.6f, 30))));
        scene->addChild(sprite, i % 10);
    }
    director.runWithScene(scene);
}

void BM_TickSpriteTree(benchmark::State& state) {
    setConsoleLog(false);
    buildTree(static_cast<int>(state.range(0)));
    Director& director = Director::instance();
    for (int i = 0; i < 10; ++i) director.tick(1.0f / 60);  // settle
    // Read after the ten settling ticks, so what they allocate is not charged to the timed ones.
    const long before = threadAllocations();
    for (auto _ : state) director.tick(1.0f / 60);
    state.counters["allocs_per_tick"] =
        static_cast<double>(threadAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(state.range(0));
    support::resetEngine();
}

BENCHMARK(BM_TickSpriteTree)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// No window is opened here: the figures cover ticks only, without drawing.
int main(int argc, char** argv) {
    bench::runBenchmarks(argc, argv);
    return 0;
}
