// One-shot sounds that overlap freely, and the voice sound of which only one plays at a time.
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"

namespace {
// Passes back the id the audio engine gives the sound; playSFX keeps it, the other callers drop
// it, so their sounds cannot be stopped.
unsigned playOnce(std::string_view file) {
    return engine::Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
}  // namespace

void preloadSounds() {
    for (const char* file : kEffectSounds) engine::Director::instance().audio().preloadEffect(file);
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
    // The old voice must be stopped before SFX is overwritten, or its id would be lost and it
    // would play on over the new one.
    StopSFX();
    SFX = playOnce(file);
}

void StopSFX() {
    engine::Director::instance().audio().stopEffect(SFX);
}
