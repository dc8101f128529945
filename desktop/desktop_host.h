// Plays the part of the Android activity on the desktop: it answers the game's host calls the
// way the activity would, with a log line for each, and calls the game's two callbacks back.
#pragma once

#include <functional>
#include <string>

#include "engine/services/host_calls.h"

namespace desktop {

// The game's two callbacks (injected so the host can be tested without the game).
struct HostAnswers {
    std::function<void(bool)> scaleMyView;
    std::function<void(bool)> rewardedVideoClosed;
};

class DesktopHost : public engine::HostCalls {
public:
    // Seconds of game time the host takes to answer (a video plays, a banner loads).
    static constexpr float kAnswerDelay = 1.0f;

    explicit DesktopHost(HostAnswers answers) : answers_(std::move(answers)) {}

    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;

    // Reports a loaded banner kAnswerDelay seconds from now (the runner calls it at launch with
    // --banner).
    void loadBanner();

    bool hasInterstitial() const { return interstitialLoaded_; }

private:
    HostAnswers answers_;
    bool interstitialLoaded_ = false;
    unsigned videos_ = 0;
};

}  // namespace desktop
