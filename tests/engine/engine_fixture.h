// A fresh director for every engine test, stepped in fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        engine::setConsoleLog(false);
        engine::Director::instance().reset();
    }
    void TearDown() override { engine::Director::instance().reset(); }

    engine::Director& director() { return engine::Director::instance(); }

    // A running scene to hang nodes on.
    engine::Scene* stage() {
        if (!director().runningScene()) director().runWithScene(engine::Scene::create());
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
};
