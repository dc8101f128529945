// The fire-and-forget calls into the host activity, and the banner's room on screen.
#include "game/bridge/bridge_class.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/app/globals.h"

using namespace engine;

namespace {
constexpr float kScaleDuration = 0.5f;

void callHost(const char* method) {
    Director::instance().host().callStaticVoid(TIDY_HOST_CLASS_PATH, method, "()V");
}

// The height left above the banner: 75 points are kept for it on tall screens, 90 otherwise.
float freeHeight(bool landscape) {
    if (isIphone5) return landscape ? 693 : 949;
    return landscape ? 678 : 934;
}
}  // namespace

void BridgeClass::openURL() {
    callHost("openURL");
}
void BridgeClass::RequestFullScreenAd() {
    callHost("requestNewInterstitial");
}
void BridgeClass::ShowFullScreenAd() {
    callHost("ShowFullScreenAd");
}

void BridgeClass::ShowRewardedVideo() {
    SettingsStore& settings = Director::instance().settings();
    settings.setBool("isVideoClosed", false);
    settings.flush();
    callHost("ShowRewardedVideo");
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
