/*
 * Plays a scene for a number of simulated minutes and measures the first and the last, so that a
 * caller can compare them for growth.
 */
#include "idle_run.h"

#include <algorithm>
#include <chrono>

#include "engine/core/node.h"
#include "headless_game.h"

namespace {

MinuteFigures oneMinute(HeadlessGame& game) {
    MinuteFigures m;
    engine::Director& d = game.director();
    const auto start = std::chrono::steady_clock::now();
    // 3600 frames count as one minute, 60 to the second.
    constexpr int kFrames = 60 * 60;
    for (int i = 0; i < kFrames; ++i) {
        game.frames(1);
        m.mostActions = std::max(m.mostActions, d.actions().size());
    }
    m.secondsPerFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
    m.liveNodes = engine::Node::liveCount();
    m.timers = d.scheduler().size();
    game.logs().clear();  // the title and rooms log nothing idle, but stay bounded anyway
    return m;
}

}  // namespace

IdleReport leaveAlone(HeadlessGame& game, std::function<engine::Ref<engine::Scene>()> makeScene,
                      int minutes) {
    game.director().runWithScene(makeScene());
    IdleReport r;
    r.first = oneMinute(game);
    // The middle minutes run unmeasured: for 60, one first, 58 here and one last.
    for (int m = 2; m < minutes; ++m) oneMinute(game);
    r.last = minutes > 1 ? oneMinute(game) : r.first;
    return r;
}
