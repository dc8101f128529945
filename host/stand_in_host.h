// Plays the part of the Android activity where there is none (the desktop runner, the browser,
// the benchmarks): it answers the game's host calls the way the activity would, with a log line
// for each, and calls the game's two callbacks back. Its lines keep the "DesktopHost:" prefix
// that the game's logs and the end-to-end scenarios have always read.
#pragma once

#include <functional>
#include <string>

#include "engine/services/host_calls.h"

namespace host {

// The game's two callbacks (injected so the host can be tested without the game).
struct HostAnswers {
    std::function<void(bool)> scaleMyView;
    std::function<void(bool)> rewardedVideoClosed;
};

class StandInHost : public engine::HostCalls {
public:
    // Seconds of game time the host takes to answer (a video plays, a banner loads).
    static constexpr float kAnswerDelay = 1.0f;

    explicit StandInHost(HostAnswers answers) : answers_(std::move(answers)) {}

    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;

    // Reports a loaded banner kAnswerDelay seconds from now (the desktop runner calls it at
    // launch with --banner).
    void loadBanner();

    bool hasInterstitial() const { return interstitialLoaded_; }

private:
    HostAnswers answers_;
    bool interstitialLoaded_ = false;
    unsigned videos_ = 0;
};

}  // namespace host
