// The events SDL 2.26's Android backend puts in the queue, in its order, for what the system
// does to the app. Each function names where SDL does it (SDL's behaviour, not the game's):
// src/core/android/SDL_android.c (the JNI natives SDLActivity calls), src/video/android/
// SDL_androidevents.c (the game thread's event pump) and SDLActivity.java.
#pragma once

#include <SDL.h>

namespace glue {

// The activity loses the focus and is paused: SDLActivity.onWindowFocusChanged(false) calls
// nativeFocusChanged (FOCUS_LOST); onPause calls nativePause, and the pump, seeing the pause
// posted, sends MINIMIZED, WILL_ENTER_BACKGROUND and DID_ENTER_BACKGROUND, then blocks.
void pushPause(SDL_Window* window);
// The pump's last act before it blocks (android_egl_context_backup): it keeps the current GL
// context and makes none current. Call once the pause's events have reached the game.
SDL_GLContext keepGlContext(SDL_Window* window);
// A device that does not keep the GL context of a paused app destroys it.
void destroyGlContext(SDL_GLContext context);
// The activity is resumed and gets the focus back: nativeResume releases the blocked pump,
// which sends WILL_ENTER_FOREGROUND, DID_ENTER_FOREGROUND and RESTORED, then makes the kept
// context current again (android_egl_context_restore); when that fails it makes a new
// context, makes it current and pushes SDL_RENDER_DEVICE_RESET. Then
// nativeFocusChanged(true) sends FOCUS_GAINED. Returns the new context SDL made (SDL keeps it
// for good), or null when the kept one came back.
SDL_GLContext pushResume(SDL_Window* window, SDL_GLContext kept);
// The back key: SDLActivity's key listener calls onNativeKeyDown/Up with KEYCODE_BACK, which
// SDL_androidkeyboard.c maps to SDL_SCANCODE_AC_BACK (SDLK_AC_BACK), a press and a release.
void pushBackKey();
// The first finger's press or lift at a window pixel: SDLActivity's onTouch calls
// onNativeTouch, and SDL_SendTouch posts the finger event with its mouse copy.
void pushPress(SDL_Window* window, int x, int y);
void pushLift(SDL_Window* window, int x, int y);
// The activity is destroyed while paused: onDestroy calls nativeSendQuit, which flushes the
// queue, sends QUIT and APP_TERMINATING and releases the blocked pump; the pump then sends
// WILL_ENTER_FOREGROUND, DID_ENTER_FOREGROUND and RESTORED, and leaves the GL context alone
// because a QUIT is queued.
void pushQuitWhilePaused(SDL_Window* window);
// SDLActivity.onLowMemory calls nativeLowMemory: APP_LOWMEMORY.
void pushLowMemory();

}  // namespace glue
