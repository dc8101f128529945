/*
 * Creates the game application and hands its ownership to ownApplication; the environment argument
 * is ignored.
 */
#include "android/native_entry.h"

#include <memory>

#include "engine/core/log.h"
#include "game/app/game_application.h"

extern "C" void tidyrooms_native_init(void* /*jniEnv*/) {
    engine::logTagged("main", "native entry: creating the game application");
    ownApplication(std::make_unique<GameApplication>());
}
