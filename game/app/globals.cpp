/*
 * Gives the game's shared flags their starting values, sound on.
 */
#include "game/app/globals.h"

int32_t whichLevel = 0;
int32_t Music = 1;
uint32_t SFX = 0;
bool isIphone5 = false;
