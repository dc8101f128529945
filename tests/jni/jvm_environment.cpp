/*
 * Starts one JVM for the test binary through a GoogleTest global environment and keeps it in a
 * file-level pointer. The string helpers reach Java static fields through the calling thread's
 * JNIEnv, so they need SetUp to have succeeded and the thread to be attached.
 */
#include "jvm_environment.h"

#include <gtest/gtest.h>

#include "engine/services/jni_vm.h"

// The JVM catches its own segmentation faults (null checks, safepoints) and leaks on purpose;
// the sanitizers must leave those signals to it and not count its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "allow_user_segv_handler=1:detect_leaks=0";
}

namespace tidytest {

namespace {
JavaVM* gJvm = nullptr;

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        // -Xcheck:jni makes the JVM report misuse, a pending exception left uncleared included.
        gJvm = engine::createJavaVm(TIDY_JNI_CLASS_PATH, {"-Xcheck:jni", "-Xrs"}, error);
        // A fatal failure in a global environment makes GoogleTest skip the tests, so they don't
        // run against a null JVM.
        ASSERT_NE(gJvm, nullptr) << error;
    }
};

// Registered during static initialization, before the tests are run; GoogleTest takes ownership of
// the object.
[[maybe_unused]] const auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);
}  // namespace

JavaVM* jvm() {
    return gJvm;
}

JNIEnv* jniEnv() {
    JNIEnv* env = nullptr;
    // GetEnv doesn't attach a thread: an unattached one gets JNI_EDETACHED, hence null here.
    if (!gJvm || gJvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return nullptr;
    return env;
}

std::string staticString(const char* classPath, const char* field) {
    JNIEnv* env = jniEnv();
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        // A failed lookup leaves an exception pending, and most JNI calls are illegal until it is
        // cleared.
        env->ExceptionClear();
        return "<no class>";
    }
    jfieldID id = env->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    std::string text = "<null>";
    if (!id) {
        env->ExceptionClear();
        text = "<no field>";
    } else if (auto value = static_cast<jstring>(env->GetStaticObjectField(cls, id))) {
        const char* chars = env->GetStringUTFChars(value, nullptr);
        // Copied before the release, after which chars is no longer valid.
        text = chars;
        env->ReleaseStringUTFChars(value, chars);
        env->DeleteLocalRef(value);
    }
    env->DeleteLocalRef(cls);
    return text;
}

void setStaticString(const char* classPath, const char* field, const char* value) {
    JNIEnv* env = jniEnv();
    jclass cls = env->FindClass(classPath);
    ASSERT_NE(cls, nullptr) << classPath;
    jfieldID id = env->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    ASSERT_NE(id, nullptr) << field;
    jstring text = env->NewStringUTF(value);
    env->SetStaticObjectField(cls, id, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
}

}  // namespace tidytest
