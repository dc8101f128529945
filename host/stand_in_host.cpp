/*
 * Acts on each host call at once with log lines, and leaves the game's callbacks to timers on the
 * director's scheduler, so they come only as frames feed it game time. Between calls it remembers
 * just whether an interstitial is loaded and how many videos were shown.
 */
#include "host/stand_in_host.h"

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/file_kinds.h"
#include "engine/services/file_locator.h"

namespace host {

using engine::Director;
using engine::log;

// Checks the signature, then the exact method name. The class path is only logged, so a known
// method is answered the same on any class.
void StandInHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature) {
    // Every method of the activity is a static void method without arguments.
    if (signature != "()V") {
        log("DesktopHost: no static method %s%s on %s", method.c_str(), signature.c_str(),
            classPath.c_str());
        return;
    }
    if (method == "requestNewInterstitial") {
        // Loaded at once, without kAnswerDelay. It is a flag, not a count: two requests and then
        // two showings give one interstitial and one "no interstitial loaded".
        interstitialLoaded_ = true;
        log("DesktopHost: interstitial requested");
    } else if (method == "ShowFullScreenAd") {
        if (interstitialLoaded_) {
            interstitialLoaded_ = false;  // an interstitial is shown once
            log("DesktopHost: showing interstitial");
        } else {
            log("DesktopHost: no interstitial loaded to show");
        }
    } else if (method == "ShowRewardedVideo") {
        log("DesktopHost: showing rewarded video");
        // A key per video, so every request gets its own answer.
        const std::string key = "desktop-host-video-" + std::to_string(++videos_);
        // The timer holds its own copy of the callback and not this host, so it does not depend on
        // the host's lifetime.
        Director::instance().scheduler().scheduleOnce(
            nullptr, key, kAnswerDelay, [answer = answers_.rewardedVideoClosed](float) {
                log("DesktopHost: rewarded video closed");
                // Calling an empty std::function throws, so a callback that was not given is
                // skipped.
                if (answer) answer(true);
            });
    } else if (method == "openShare") {
        const std::string path =
            Director::instance().files().writablePath() + "imageNameToSave.png";
        if (engine::isRegularFile(path))
            log("DesktopHost: sharing %s", path.c_str());
        else
            log("DesktopHost: nothing to share, %s is missing", path.c_str());
    } else if (method == "openURL") {
        log("DesktopHost: opening the more games page");
    } else {
        log("DesktopHost: no static method %s%s on %s", method.c_str(), signature.c_str(),
            classPath.c_str());
    }
}

void StandInHost::loadBanner() {
    // At a fixed step of 1/60 s, the one second delay is about 60 frames.
    Director::instance().scheduler().scheduleOnce(nullptr, "desktop-host-banner", kAnswerDelay,
                                                  [answer = answers_.scaleMyView](float) {
                                                      log("DesktopHost: banner loaded");
                                                      if (answer) answer(true);
                                                  });
}

}  // namespace host
