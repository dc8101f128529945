// A fresh director for every engine test, stepped in fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/services/job_pool.h"
#include "tests/support/fresh_engine.h"

// The director's job pool without threads (as in a browser) for one test's lifetime; the game
// is reset and the threads come back at the end.
class SerialJobs {
public:
    SerialJobs() {
        pool().stop();
        pool().setThreads(0);
    }
    ~SerialJobs() {
        support::resetEngine();
        pool().stop();
        pool().setThreads(engine::JobPool::defaultThreads());
    }
    SerialJobs(const SerialJobs&) = delete;
    SerialJobs& operator=(const SerialJobs&) = delete;

private:
    static engine::JobPool& pool() { return engine::Director::instance().jobs(); }
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
    }
    void TearDown() override { support::resetEngine(); }

    engine::Director& director() { return engine::Director::instance(); }
    // What the tests' nodes are made with: the director's timeline and canvas.
    engine::Timeline& timeline() { return director().timeline(); }
    engine::Size canvas() { return director().canvasSize(); }

    // A running scene to hang nodes on.
    engine::Scene* stage() {
        if (!director().runningScene())
            director().runWithScene(engine::Scene::create(timeline(), canvas()));
        return director().runningScene();
    }
    // As a frame runs: the tick, then (without threads) the jobs queued for after the drawing.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            director().tick(kStep);
            director().runQueuedJobs();
        }
    }
    void advance(float seconds) { frames(static_cast<int>(std::lround(seconds / kStep))); }
    // A request for a scene the test made already; whether the director took it.
    bool changeTo(engine::Ref<engine::Scene> scene,
                  engine::Transition how = engine::Transition::cut()) {
        return director().changeScene({[scene] { return scene; }, how});
    }
};
