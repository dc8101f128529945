// The host activity's two native callbacks, exported under the JNI name of the host class
// (static native methods taking one boolean). From any thread: an answer on another thread than
// the game's, or during a start, waits for the game's next frame; one with no game is dropped.
#include <jni.h>

#include "game/bridge/host_callbacks.h"
#include "host/host_session.h"

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SCALE_MY_VIEW(JNIEnv*, jclass, jboolean result) {
    session::deliverAnswer(callScaleMyView, result == JNI_TRUE);
}

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SET_REWARDED_VIDEO_CLOSED(JNIEnv*, jclass,
                                                                          jboolean result) {
    session::deliverAnswer(callSetRewardedVideoClosed, result == JNI_TRUE);
}
