// The host class's native methods for a host that owns the view and the frame's timing: the
// lifecycle, one frame per call, touches in view pixels (origin top left) with the pointer's id
// (MotionEvent.getPointerId) and the back key.
// Exported under the host class's JNI names; safe from any thread (see README.md).
#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl_platform.h"
#include "host/host_session.h"

// Java_<class>_<method>, the class taken from the build's host class path.
#define TIDY_JNI_PASTE(a, b) a##b
#define TIDY_JNI_JOIN(a, b) TIDY_JNI_PASTE(a, b)
#define TIDY_JNI(method) TIDY_JNI_JOIN(TIDY_JNI_PREFIX, TIDY_JNI_JOIN(_, method))

namespace {

// Settings for the next start (atomic: any thread may set them).
std::atomic<bool> gHasSeed{false};
std::atomic<uint64_t> gSeed{0};
std::atomic<bool> gFixedStep{false};

std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) {
        env->ExceptionClear();  // out of memory: treated as no text
        return {};
    }
    std::string copy = chars;
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

engine::Vec2 point(jfloat x, jfloat y) {
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL TIDY_JNI(nativeSetSeed)(JNIEnv*, jclass, jlong seed) {
    gSeed = static_cast<uint64_t>(seed);
    gHasSeed = true;
}

JNIEXPORT void JNICALL TIDY_JNI(nativeSetFixedStep)(JNIEnv*, jclass, jboolean on) {
    gFixedStep = on == JNI_TRUE;
}

JNIEXPORT jboolean JNICALL TIDY_JNI(nativeSetLogFile)(JNIEnv* env, jclass, jstring path) {
    return engine::setLogFile(text(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL TIDY_JNI(nativeCreated)(JNIEnv* env, jclass, jint width, jint height,
                                                   jstring writableDir, jstring assetDir) {
    session::SessionOptions options;
    options.platform.width = width;
    options.platform.height = height;
    // A host that runs without a screen (a test JVM) gets a hidden window without vsync.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    options.platform.headless = video && std::string(video) == "offscreen";
    options.writableDir = text(env, writableDir);
    options.assetDirs = {text(env, assetDir)};
    if (gHasSeed) options.seed = gSeed.load();
    options.fixedStep = gFixedStep;
    options.jniEnv = env;
    std::string error;
    if (!session::start(std::move(options), error)) {
        engine::logTagged("main", "cannot start the game: %s", error.c_str());
        return JNI_FALSE;
    }
    engine::logTagged("main", "random seed %llu", static_cast<unsigned long long>(session::seed()));
    return JNI_TRUE;
}

JNIEXPORT void JNICALL TIDY_JNI(nativeDestroyed)(JNIEnv*, jclass) {
    session::stop();
}

JNIEXPORT jboolean JNICALL TIDY_JNI(nativeFrame)(JNIEnv*, jclass) {
    return session::frame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL TIDY_JNI(nativeTouchDown)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    session::touchDown(id, point(x, y));
}
JNIEXPORT void JNICALL TIDY_JNI(nativeTouchMove)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    session::touchMove(id, point(x, y));
}
JNIEXPORT void JNICALL TIDY_JNI(nativeTouchUp)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    session::touchUp(id, point(x, y));
}
JNIEXPORT void JNICALL TIDY_JNI(nativeTouchCancel)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    session::touchCancel(id, point(x, y));
}

JNIEXPORT void JNICALL TIDY_JNI(nativeBackKey)(JNIEnv*, jclass) {
    session::backKey();
}
JNIEXPORT void JNICALL TIDY_JNI(nativePause)(JNIEnv*, jclass) {
    session::pause();
}
JNIEXPORT void JNICALL TIDY_JNI(nativeResume)(JNIEnv*, jclass) {
    session::resume();
}

// Under SDL's own glue (AppActivity): the system cancelled the gesture. Called from the UI
// thread before SDL's glue sends the cancel on as an up (see sdl_touch_input.cpp).
JNIEXPORT void JNICALL TIDY_JNI(nativeSystemCancelledTouch)(JNIEnv*, jclass) {
    engine::SdlPlatform::pushSystemCancelledTouch();
}

}  // extern "C"
