// The host activity's two native callbacks, exported under the JNI name of the host class
// (static native methods taking one boolean).
#include <jni.h>

#include "game/bridge/host_callbacks.h"

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SCALE_MY_VIEW(JNIEnv*, jclass, jboolean result) {
    callScaleMyView(result == JNI_TRUE);
}

extern "C" JNIEXPORT void JNICALL TIDY_JNI_CALL_SET_REWARDED_VIDEO_CLOSED(JNIEnv*, jclass,
                                                                          jboolean result) {
    callSetRewardedVideoClosed(result == JNI_TRUE);
}
