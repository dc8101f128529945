// A screen or room left alone: what its first minute and its last minute look like.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/scene.h"

class HeadlessGame;

struct MinuteFigures {
    int liveNodes = 0;           // at the end of the minute
    size_t timers = 0;           // at the end of the minute
    size_t mostActions = 0;      // the most running actions seen in the minute
    double secondsPerFrame = 0;  // wall time, for reports only
};

struct IdleReport {
    MinuteFigures first, last;
};

// Runs the scene for `minutes` of game time without input.
IdleReport leaveAlone(HeadlessGame& game, std::function<engine::Ref<engine::Scene>()> makeScene,
                      int minutes);
