/*
 * Carries out a host call as a chain of checks: signature, JVM, thread, class, method. The first
 * that fails logs its reason and returns. Java exceptions do not unwind C++ code; they stay
 * pending on the thread, so each step that may raise one is followed by a check, and
 * takePendingException turns it into text and clears it.
 */
#include "engine/services/jni_host_calls.h"

#include "engine/core/log.h"

namespace engine {

std::string takePendingException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    if (!error) return {};
    // Must come before the lookups below: JNI forbids them while an exception is pending. The
    // local reference in error keeps the object usable afterwards.
    env->ExceptionClear();
    std::string text = "unknown exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    auto message =
        toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
    // Also clears what a failed FindClass or GetMethodID raised; message is null then and the
    // fallback text is returned.
    if (env->ExceptionCheck()) env->ExceptionClear();  // toString itself failed
    if (message) {
        if (const char* chars = env->GetStringUTFChars(message, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(message, chars);
        }
        env->DeleteLocalRef(message);
    }
    if (objectClass) env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(error);
    return text;
}

namespace {

// The JNIEnv of this thread, attaching the thread when it is not yet known to the JVM.
class ThreadEnv {
public:
    // Three outcomes: a thread the JVM knows keeps its env and is left attached at the end; a
    // detached one is attached and marked for detaching; any other result leaves env_ null, which
    // the caller must test.
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
        if (got == JNI_EDETACHED) {
            attached_ =
                vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK;
            if (!attached_) env_ = nullptr;
        } else if (got != JNI_OK) {
            env_ = nullptr;
        }
    }
    // A thread attached here is detached again: a native thread must not exit while attached.
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    // A copy would detach the same thread a second time.
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

}  // namespace

void JniHostCalls::callStaticVoid(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    const char* cls = classPath.c_str();
    const char* name = method.c_str();
    const char* sig = signature.c_str();
    // The call at the end passes no arguments, so a signature such as "(I)V" would make Java read
    // one that was never given.
    if (signature != "()V") {
        log("host: cannot call %s.%s%s: only methods without arguments returning void can be "
            "called",
            cls, name, sig);
        return;
    }
    if (!vm_) {
        log("host: no JVM to call %s.%s%s", cls, name, sig);
        return;
    }
    // Lives until the function returns, so a thread attached here stays attached through the last
    // use of env, including the release of target.
    ThreadEnv thread(vm_);
    JNIEnv* env = thread.get();
    if (!env) {
        log("host: cannot attach to the JVM to call %s.%s%s", cls, name, sig);
        return;
    }
    // A JNI call with an exception pending is not allowed; one left by earlier code is reported.
    if (env->ExceptionCheck())
        log("host: clearing an earlier Java exception: %s", takePendingException(env).c_str());

    // The class name is in JNI form, with slashes: "java/lang/Object".
    jclass target = env->FindClass(cls);
    if (!target) {
        log("host: class %s not found (calling %s%s): %s", cls, name, sig,
            takePendingException(env).c_str());
        return;
    }
    jmethodID id = env->GetStaticMethodID(target, name, sig);
    if (!id) {
        log("host: static method %s.%s%s not found: %s", cls, name, sig,
            takePendingException(env).c_str());
        // Local references are otherwise freed only on return to Java or on detaching, so a
        // long-attached native thread would pile them up.
        env->DeleteLocalRef(target);
        return;
    }
    env->CallStaticVoidMethod(target, id);
    if (env->ExceptionCheck())
        log("host: %s.%s%s threw %s", cls, name, sig, takePendingException(env).c_str());
    env->DeleteLocalRef(target);
}

}  // namespace engine
