// The host activity's two native callbacks, exported under the JNI name of the host class
// (static native methods taking one boolean). An answer from another thread than the game's
// waits for the game's next frame.
#include <jni.h>

#include "android/game_thread.h"
#include "game/bridge/host_callbacks.h"

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SCALE_MY_VIEW(JNIEnv*, jclass, jboolean result) {
    game_thread::deliver(callScaleMyView, result == JNI_TRUE);
}

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SET_REWARDED_VIDEO_CLOSED(JNIEnv*, jclass,
                                                                          jboolean result) {
    game_thread::deliver(callSetRewardedVideoClosed, result == JNI_TRUE);
}
