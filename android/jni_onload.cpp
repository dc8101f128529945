// JNI_OnLoad: runs when the JVM loads the library (System.loadLibrary("tidyrooms")).
#include <jni.h>

#include "android/java_vm.h"

namespace {
JavaVM* gVm = nullptr;
}

JavaVM* keptJavaVm() {
    return gVm;
}

JNIEnv* keptJavaEnv() {
    JNIEnv* env = nullptr;
    if (!gVm || gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return nullptr;
    return env;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gVm = vm;
    return JNI_VERSION_1_6;
}
