// The JNI host against a real JVM: calls reach the right static method, and a failed lookup or a
// throwing method is logged and cleared so that the next call still works.
#include "engine/services/jni_host_calls.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "jvm_environment.h"
#include "tests/support/fresh_engine.h"

namespace {

constexpr const char* kHost = "tidy/test/TestHost";

class JniHostCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
        ASSERT_NE(tidytest::jvm(), nullptr);
        tidytest::setStaticString(kHost, "calls", "");
    }
    void TearDown() override { support::resetEngine(); }

    std::string calls() { return tidytest::staticString(kHost, "calls"); }
    // Nothing may be left pending for the code that runs after a host call.
    void expectNoPendingException() {
        JNIEnv* env = tidytest::jniEnv();
        EXPECT_FALSE(env->ExceptionCheck());
        if (env->ExceptionCheck()) env->ExceptionClear();
    }

    engine::JniHostCalls host{tidytest::jvm()};
    engine::LogCapture log;
};

TEST_F(JniHostCallsTest, EachCallReachesItsOwnMethod) {
    host.callStaticVoid(kHost, "first", "()V");
    host.callStaticVoid(kHost, "second", "()V");
    host.callStaticVoid(kHost, "first", "()V");
    EXPECT_EQ(calls(), "first;second;first;");
    EXPECT_TRUE(log.lines().empty());
    expectNoPendingException();
}

TEST_F(JniHostCallsTest, WorksThroughTheDirectorsHost) {
    engine::Director::instance().setHost(std::make_unique<engine::JniHostCalls>(tidytest::jvm()));
    engine::Director::instance().host().callStaticVoid(kHost, "second", "()V");
    EXPECT_EQ(calls(), "second;");
}

struct FailedCall {
    const char* what;
    const char* classPath;
    const char* method;
    const char* signature;
    const char* logged;  // part of the one log line the failure gives
    const char* ran;     // what the host recorded (a method that throws has run)
};
void PrintTo(const FailedCall& c, std::ostream* os) {
    *os << c.what;
}

class JniHostFailedCallTest : public JniHostCallsTest,
                              public ::testing::WithParamInterface<FailedCall> {};

TEST_P(JniHostFailedCallTest, IsLoggedOnceAndTheNextCallStillWorks) {
    const FailedCall& c = GetParam();
    host.callStaticVoid(c.classPath, c.method, c.signature);
    expectNoPendingException();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.countContaining(c.logged), 1) << log.lines()[0];
    // The lookup is named in full, so the log says what was missing.
    EXPECT_EQ(log.countContaining(std::string(c.method) + c.signature), 1) << log.lines()[0];

    host.callStaticVoid(kHost, "first", "()V");
    EXPECT_EQ(calls(), std::string(c.ran) + "first;");
    EXPECT_EQ(log.lines().size(), 1u);
    expectNoPendingException();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, JniHostFailedCallTest,
    ::testing::Values(
        FailedCall{"MissingMethod", kHost, "missing", "()V",
                   "static method tidy/test/TestHost.missing()V not found: "
                   "java.lang.NoSuchMethodError",
                   ""},
        FailedCall{"MissingClass", "tidy/test/NoSuchHost", "first", "()V",
                   "class tidy/test/NoSuchHost not found (calling first()V): "
                   "java.lang.NoClassDefFoundError",
                   ""},
        FailedCall{"InstanceMethod", kHost, "notStatic", "()V",
                   "static method tidy/test/TestHost.notStatic()V not found", ""},
        FailedCall{"MethodThrows", kHost, "refuses", "()V",
                   "tidy/test/TestHost.refuses()V threw java.lang.IllegalStateException: "
                   "host refused",
                   "refuses;"},
        // Arguments cannot be passed, and a method that returns a value is not a void call.
        FailedCall{"SignatureWithArguments", kHost, "takesNumber", "(I)V",
                   "only methods without arguments returning void", ""},
        FailedCall{"SignatureWithResult", kHost, "counted", "()I",
                   "only methods without arguments returning void", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(JniHostCallsTest, ThreadUnknownToTheJvmIsAttachedForTheCallOnly) {
    jint afterCall = JNI_OK;
    std::thread worker([&] {
        host.callStaticVoid(kHost, "second", "()V");
        JNIEnv* env = nullptr;
        afterCall = tidytest::jvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(calls(), "second;");
    EXPECT_EQ(afterCall, JNI_EDETACHED);  // a native thread must not exit attached
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JniHostCallsTest, WithoutAJvmTheCallIsALoggedNoOp) {
    engine::JniHostCalls none(nullptr);
    none.callStaticVoid(kHost, "first", "()V");
    EXPECT_EQ(calls(), "");
    EXPECT_EQ(log.count("host: no JVM to call tidy/test/TestHost.first()V"), 1);
}

}  // namespace
