// Host calls through JNI: a static void method of a Java class, looked up by name and signature on
// every call. A failed lookup, or an exception the method throws, is logged and cleared, so the
// JVM carries on and the next call works.
#pragma once

#include <jni.h>

#include <string>

#include "engine/services/host_calls.h"

namespace engine {

class JniHostCalls : public HostCalls {
public:
    explicit JniHostCalls(JavaVM* vm) : vm_(vm) {}

    // Only methods without arguments can be called ("()V"): there is nothing to pass them.
    // The calling thread is attached to the JVM for the call if it is not already.
    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;

private:
    JavaVM* vm_;
};

// The pending Java exception as text ("java.lang.NoSuchMethodError: name"), cleared; empty when
// none is pending.
std::string takePendingException(JNIEnv* env);

}  // namespace engine
