// The JVM that loaded the game library, kept by JNI_OnLoad for native threads that need a JNI
// environment of their own (SDL's game thread on Android).
#pragma once

#include <jni.h>

JavaVM* keptJavaVm();
// This thread's JNI environment, or null when no JVM is kept or the thread is not attached.
JNIEnv* keptJavaEnv();
