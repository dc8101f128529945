// Helpers every screen and room uses to place sprites, play sounds and reward the child.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/scene/sprite.h"

// Creates a sprite of `file`, adds it to `parent` at local z-order `z`, places it (anchor at its
// centre) and scales it. The parent owns it.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             unsigned z, float scaleX, float scaleY);
// A 0.4 s pulse to the node's current scale + 0.1 and back.
void TapEffect(engine::Node* node);
void TapItem();    // "TapItem.mp3"
void TapButton();  // "TapButton.mp3"
// A one-shot effect that overlaps freely and cannot be stopped.
void playSound(std::string_view file);
// Every effect the game plays, read ahead at a screen's build so no frame of play reads one.
inline constexpr const char* kEffectSounds[] = {
    "TapItem.mp3",   "TapButton.mp3", "TitleTap.mp3",       "ViewDone.mp3",        "Sparkle_2.mp3",
    "Sparkle_3.mp3", "Sparkle_4.mp3", "sparkle.mp3",        "put in dust bin.mp3", "tree tap.mp3",
    "soap rub.mp3",  "perfume.mp3",   "rock pieces put.mp3"};
void preloadSounds();
// The voice sound: stops the current one (SFX) and starts `file` in its place.
void playSFX(std::string_view file);
void StopSFX();
// A sparkle and its sound at `position`, or, when a room is complete, the shower over the whole
// screen with its fanfare (the position is then not used).
void setParticle(engine::Node* parent, engine::Vec2 position, bool isPhaseComplete);
// The sparkle's and the shower's particle files.
inline constexpr const char* kSparkleParticleFile = "ToolCompleteParticle.plist";
inline constexpr const char* kShowerParticleFile = "PhaseCompleteParticle.plist";
// Makes the sparkles and the shower ahead, while a screen is built, so none is made in play.
void prepareParticles();
// Room among a screen's children for the sparkles and the shower, once its build has added the
// rest, so that showing them in play grows no list.
void makeRoomForParticles(engine::Node* screen);
// A black block under the canvas that hides what a squeezed or shifted layer shows below it.
void AddBlackPartAtBottom(engine::Node* node);
// A uniform value in [0, 1) from the game's random source.
double randomUnit();
