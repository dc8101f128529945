// The game under SDL's own Android glue (sdl_main.cpp): what SDL_main does, callable on every
// build so that tests drive the same path with SDL's offscreen driver.
#pragma once

#include "host/host_session.h"

// The session SDLActivity's arguments ("--assets DIR --data DIR [--seed N]") ask for, on the
// device's whole screen in landscape. False when the arguments are not understood.
bool sdlGlueOptions(int argc, char** argv, session::SessionOptions& options);

// Starts the game, runs frames until it ends and stops it: 0 when the game ended, 1 when it
// could not start.
int runUnderSdlGlue(int argc, char** argv, void* jniEnv);
