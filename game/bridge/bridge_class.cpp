// The fire-and-forget calls into the host activity, and the banner's room on screen.
#include "game/bridge/bridge_class.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/host_calls.h"
#include "engine/services/settings_store.h"
#include "game/app/globals.h"

using namespace engine;

namespace {
constexpr float kScaleDuration = 0.5f;

// The names are made with the program, so that a call from a tap in play makes no string.
const std::string kClassPath = TIDY_HOST_CLASS_PATH;
const std::string kNoArguments = "()V";
const std::string kOpenUrl = "openURL", kRequestInterstitial = "requestNewInterstitial",
                  kShowInterstitial = "ShowFullScreenAd", kShowVideo = "ShowRewardedVideo";

void callHost(const std::string& method) {
    Director::instance().host().callStaticVoid(kClassPath, method, kNoArguments);
}

// The height left above the banner: 75 points are kept for it on tall screens, 90 otherwise.
float freeHeight(bool landscape) {
    if (isIphone5) return landscape ? 693 : 949;
    return landscape ? 678 : 934;
}
}  // namespace

void BridgeClass::openURL() {
    callHost(kOpenUrl);
}
void BridgeClass::RequestFullScreenAd() {
    callHost(kRequestInterstitial);
}
void BridgeClass::ShowFullScreenAd() {
    callHost(kShowInterstitial);
}

void BridgeClass::ShowRewardedVideo() {
    SettingsStore& settings = Director::instance().settings();
    settings.setBool("isVideoClosed", false);
    settings.flush();
    callHost(kShowVideo);
}

void BridgeClass::scaleMyView() {
    Director& director = Director::instance();
    Scene* scene = director.runningScene();
    if (!scene) return;
    SettingsStore& settings = director.settings();
    float ratio = 1.0f;
    if (settings.getBool("isAdLoaded", false)) {
        const bool landscape = director.isLandscape();
        ratio = freeHeight(landscape) / (landscape ? 768.0f : 1024.0f);
    }
    log("Ratio : %f", ratio);
    settings.setFloat("AdScaleRatio", ratio);
    settings.flush();
    scene->runAction(scaleTo(kScaleDuration, 1.0f, ratio));
}
