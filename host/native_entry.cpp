/*
 * Joins the host session to the game's own code. A launch resets the globals and declares the
 * title's pictures, then, with the platform open, connects the host and builds the application.
 * Nothing here keeps state or checks that order.
 */
#include "host/native_entry.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/picture_cache.h"
#include "game/app/game_application.h"
#include "game/app/globals.h"
#include "game/screens/screen_pictures.h"

#ifdef TIDY_WITH_JNI
#include <jni.h>

#include "engine/services/jni_host_calls.h"

namespace {
void connectHost(void* jniEnv) {
    if (!jniEnv) return;  // the other hosts bring their own
    JavaVM* vm = nullptr;
    if (static_cast<JNIEnv*>(jniEnv)->GetJavaVM(&vm) != JNI_OK || !vm) {
        engine::logTagged("main", "native entry: no JVM behind the JNI environment");
        return;
    }
    // Takes the JavaVM, not the JNIEnv, because a JNIEnv is valid only on its own thread.
    engine::Director::instance().setHost(std::make_unique<engine::JniHostCalls>(vm));
}
}  // namespace
#else
namespace {
void connectHost(void*) {}
}  // namespace
#endif

extern "C" void tidyrooms_native_init(void* jniEnv) {
    engine::logTagged("main", "native entry: creating the game application");
    connectHost(jniEnv);
    ownApplication(std::make_unique<GameApplication>());
}

void resetGameToFirstLoad() {
    resetGlobalsToFirstLoad();
}

extern "C" void tidyrooms_native_prepare(void) {
    engine::Director::instance().pictures().declare(titlePictures());
}
