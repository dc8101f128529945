// The game's thread, and the host's answers that arrive on other threads (an ad service's
// callback on Android's UI thread), held until the game's next frame.
#pragma once

namespace game_thread {

// The calling thread is the game's from now on (a launch), or no thread is (the game is gone).
void claim();
void release();

// Calls answer(result) now when on the game's thread or when no game runs; otherwise at the
// start of the game's next frame.
void deliver(void (*answer)(bool), bool result);
// On the game's thread, each frame: the answers held for it, in the order they came.
void runDelivered();

}  // namespace game_thread
