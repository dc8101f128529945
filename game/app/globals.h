// The game's process-wide flags.
#pragma once

#include <cstdint>

// The chosen level, 1 (KidsRoom) to 7 (Toilet), 0 for none.
extern int32_t whichLevel;
// Means "sound on": 1 plays the music and the effects, anything else keeps both at volume 0 (the
// name is the design documents'). The title screen's sound button is the only switch. Not stored.
extern int32_t Music;
// Id of the current voice sound, the last one started by playSFX.
extern uint32_t SFX;
// Means "the tall-screen layout is on" (the name is the design documents'); launch sets it on
// every device. The layout: a side shift of 130 points and layers squeezed to 0.8 along the long
// axis.
extern bool isIphone5;

// Puts every flag above back to its value at the process's first load: each launch of the game
// starts from there, also the second one in a process the system kept (Android keeps it).
void resetGlobalsToFirstLoad();
