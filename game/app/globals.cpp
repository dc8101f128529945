/*
 * Defines the game's flags; the initialisers and the reset read the same constants, so a first
 * load and a later reset cannot drift apart.
 */
#include "game/app/globals.h"

namespace {
constexpr int32_t kFirstLevel = 0;
constexpr int32_t kFirstMusic = 1;  // sound on
constexpr uint32_t kFirstSfx = 0;
constexpr bool kFirstIphone5 = false;
}  // namespace

int32_t whichLevel = kFirstLevel;
int32_t Music = kFirstMusic;
uint32_t SFX = kFirstSfx;
bool isIphone5 = kFirstIphone5;

void resetGlobalsToFirstLoad() {
    whichLevel = kFirstLevel;
    Music = kFirstMusic;
    SFX = kFirstSfx;
    isIphone5 = kFirstIphone5;
}
