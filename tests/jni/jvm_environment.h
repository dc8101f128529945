// The one JVM of the JNI test binary, started before the first test with the test classes on
// its class path.
#pragma once

#include <jni.h>

#include <string>

namespace tidytest {

JavaVM* jvm();
// The calling thread's JNIEnv (the main thread is attached when the JVM starts).
JNIEnv* jniEnv();

// A static String field of a test class, as UTF-8; "<null>" when unset.
std::string staticString(const char* classPath, const char* field);
void setStaticString(const char* classPath, const char* field, const char* value);

}  // namespace tidytest
