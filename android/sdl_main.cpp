// The game under SDL's own Android glue: SDLActivity starts a thread that calls SDL_main, and
// delivers the surface, touches, the back key and the lifecycle as SDL events, which the
// platform turns into the game's input. The frame pump runs here in a loop, paced by vsync.
#include <cstdlib>
#include <string>

#include "android/sdl_glue.h"
#include "engine/core/log.h"
#ifdef __ANDROID__
#include "android/java_vm.h"
#endif

namespace {

// The activity passes "--assets DIR --data DIR [--seed N]" (SDLActivity.getArguments()).
bool readArguments(int argc, char** argv, session::SessionOptions& options) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return false;  // a name without its value
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--assets") {
            options.assetDirs = {value};
        } else if (name == "--data") {
            options.writableDir = value;
        } else if (name == "--seed") {
            char* end = nullptr;
            options.seed = std::strtoull(value, &end, 10);
            if (!end || *end != '\0') return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool sdlGlueOptions(int argc, char** argv, session::SessionOptions& options) {
    if (!readArguments(argc, argv, options)) return false;
    // SDL's window on Android always fills the activity's surface, whatever size is asked for;
    // the view takes the size the window really has, and the game's area keeps this shape.
    options.platform.width = 1024;
    options.platform.height = 768;
    options.platform.deviceScreen = true;
    return true;
}

// Compiled on every build so it stays correct; only Android's SDL_main calls it.
int runUnderSdlGlue(int argc, char** argv, void* jniEnv) {
    session::SessionOptions options;
    if (!sdlGlueOptions(argc, argv, options)) {
        engine::logTagged("main", "bad arguments from the activity");
        return 1;
    }
    options.jniEnv = jniEnv;
    std::string error;
    if (!session::start(std::move(options), error)) {
        engine::logTagged("main", "cannot start the game: %s", error.c_str());
        return 1;
    }
    engine::logTagged("main", "random seed %llu", static_cast<unsigned long long>(session::seed()));
    while (session::frame()) {
    }
    session::stop();
    return 0;
}

#ifdef __ANDROID__
// SDLActivity looks this name up in the game library and calls it on its game thread.
extern "C" int SDL_main(int argc, char** argv) {
    // SDL's game thread is a Java thread, so the JVM kept at load time knows it.
    return runUnderSdlGlue(argc, argv, keptJavaEnv());
}
#endif
