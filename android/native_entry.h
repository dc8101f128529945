// The native entry points the platform glue calls. On Android the activity's native side calls
// them through JNI; on desktop the runner calls the same functions.
#pragma once

// Called once per start of the native side (with the JNI environment on Android, null on
// desktop): creates the game's application object, replacing any earlier one.
extern "C" void tidyrooms_native_init(void* jniEnv);
