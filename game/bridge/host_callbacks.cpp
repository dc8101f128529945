// The host's answers: a loaded banner makes room for itself; a closed video is remembered.
#include "game/bridge/host_callbacks.h"

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/settings_store.h"
#include "game/bridge/bridge_class.h"

void callScaleMyView(bool result) {
    engine::log("RESULT == %d", result ? 1 : 0);
    if (!result) return;
    engine::Director::instance().settings().setBool("isAdLoaded", true);
    BridgeClass::scaleMyView();
}

void callSetRewardedVideoClosed(bool result) {
    engine::log("RESULT == %d", result ? 1 : 0);
    if (!result) return;
    engine::SettingsStore& settings = engine::Director::instance().settings();
    settings.setBool("isVideoClosed", true);
    settings.flush();
}
