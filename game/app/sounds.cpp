// One-shot sounds that overlap freely, and the voice sound of which only one plays at a time.
#include "engine/director/director.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"

namespace {
unsigned playOnce(std::string_view file) {
    return engine::Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
}  // namespace

void preloadSounds() {
    static constexpr const char* kEffects[] = {
        "TapItem.mp3",         "TapButton.mp3", "TitleTap.mp3",  "ViewDone.mp3",
        "Sparkle_2.mp3",       "Sparkle_3.mp3", "Sparkle_4.mp3", "sparkle.mp3",
        "put in dust bin.mp3", "tree tap.mp3",  "soap rub.mp3",  "perfume.mp3",
        "rock pieces put.mp3"};
    for (const char* file : kEffects) engine::Director::instance().audio().preloadEffect(file);
}

void TapItem() {
    playOnce("TapItem.mp3");
}
void TapButton() {
    playOnce("TapButton.mp3");
}
void playSound(std::string_view file) {
    playOnce(file);
}

void playSFX(std::string_view file) {
    StopSFX();
    SFX = playOnce(file);
}

void StopSFX() {
    engine::Director::instance().audio().stopEffect(SFX);
}
