// The native entry points the platform glue calls. On Android the activity's native side calls
// them through JNI; on desktop the runner calls the same functions.
#pragma once

// Called once per start of the native side, with the JNI environment inside a JVM (null on
// desktop): creates the game's application object, replacing any earlier one. Inside a JVM the
// director's host becomes that JVM's host class, so the game's host calls reach the activity.
extern "C" void tidyrooms_native_init(void* jniEnv);
