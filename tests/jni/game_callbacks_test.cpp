// The game's bridge against a real JVM: the bridge's calls reach the host class's static
// methods, and Java calling the two native callbacks reaches the game.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/services/file_locator.h"
#include "engine/services/jni_host_calls.h"
#include "engine/services/settings_store.h"
#include "game/app/globals.h"
#include "game/bridge/bridge_class.h"
#include "host/host_session.h"
#include "jvm_environment.h"
#include "tests/support/fresh_engine.h"

namespace {

// The build supplies the class name, in the slash-separated form that FindClass takes.
constexpr const char* kHost = TIDY_HOST_CLASS_PATH;

// Binds the host class's native methods to the functions exported under their JNI names, as
// the JVM does when it loads the game library. Fails when a name is not exported.
void bindNatives(JNIEnv* env) {
    // RTLD_DEFAULT searches the symbols visible across the whole process, so the functions must be
    // exported from whatever binary they are linked into. A hidden one comes back null and fails
    // the assertion below.
    void* scale = dlsym(RTLD_DEFAULT, TIDY_JNI_CALL_SCALE_MY_VIEW_NAME);
    void* video = dlsym(RTLD_DEFAULT, TIDY_JNI_CALL_SET_REWARDED_VIDEO_CLOSED_NAME);
    ASSERT_NE(scale, nullptr) << TIDY_JNI_CALL_SCALE_MY_VIEW_NAME << " is not exported";
    ASSERT_NE(video, nullptr) << TIDY_JNI_CALL_SET_REWARDED_VIDEO_CLOSED_NAME << " is not exported";
    // The casts are there because the struct's fields are plain char pointers in some JNI headers.
    // (Z)V means one boolean in and nothing back.
    JNINativeMethod methods[] = {
        {const_cast<char*>("callScaleMyView"), const_cast<char*>("(Z)V"), scale},
        {const_cast<char*>("callSetRewardedVideoClosed"), const_cast<char*>("(Z)V"), video},
    };
    jclass cls = env->FindClass(kHost);
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(env->RegisterNatives(cls, methods, 2), JNI_OK);
    // This native thread does not return to Java, which is when local references are otherwise
    // released, so they are deleted by hand.
    env->DeleteLocalRef(cls);
}

// Sets up an engine whose host calls go into the JVM, with settings in a temporary folder, but
// starts no session. Java callbacks made under this fixture alone therefore find no game.
class GameCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = tidytest::jniEnv();
        ASSERT_NE(env_, nullptr);
        engine::Director& director = engine::Director::instance();
        support::resetEngine();
        director.setHost(std::make_unique<engine::JniHostCalls>(tidytest::jvm()));
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tidy-jni-game-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        director.files().setWritablePath(dataDir_.string());
        director.settings().open(director.files().writablePath() + "settings.txt");
        // The record of calls is a static field on the Java side and outlives the fixture, so it
        // is emptied before each test.
        tidytest::setStaticString(kHost, "calls", "");
        isIphone5 = true;
        bindNatives(env_);
    }
    void TearDown() override {
        support::resetEngine();
        // A global of the game, put back so that the value SetUp gave it does not carry over into
        // other tests.
        isIphone5 = false;
        std::filesystem::remove_all(dataDir_);
    }

    // Java's side of the activity answering the game.
    void fromJava(const char* method, bool result) {
        jclass cls = env_->FindClass(kHost);
        ASSERT_NE(cls, nullptr);
        jmethodID id = env_->GetStaticMethodID(cls, method, "(Z)V");
        ASSERT_NE(id, nullptr) << method;
        env_->CallStaticVoidMethod(cls, id, static_cast<jboolean>(result));
        // Checked right after the call, since JNI allows very few functions while an exception is
        // pending. The text is fetched only if the assertion fails.
        ASSERT_FALSE(env_->ExceptionCheck()) << engine::takePendingException(env_);
        env_->DeleteLocalRef(cls);
    }
    // Opens a second store on the file the director's settings use. What it reads has been written
    // out, and is not just held in the running store's memory.
    engine::SettingsStore storeOnDisk() {
        engine::SettingsStore store;
        store.open(engine::Director::instance().settings().path());
        return store;
    }

    JNIEnv* env_ = nullptr;
    std::filesystem::path dataDir_;
    engine::LogCapture logs_;
};

TEST_F(GameCallbacksTest, EveryBridgeCallReachesItsStaticMethod) {
    BridgeClass::openURL();
    BridgeClass::RequestFullScreenAd();
    BridgeClass::ShowFullScreenAd();
    BridgeClass::ShowRewardedVideo();
    EXPECT_EQ(tidytest::staticString(kHost, "calls"),
              "openURL;requestNewInterstitial;ShowFullScreenAd;ShowRewardedVideo;");
}

TEST_F(GameCallbacksTest, AMissingHostMethodIsLoggedAndTheNextCallStillWorks) {
    // In JNI a failed method lookup leaves a NoSuchMethodError pending. The openURL() below can
    // reach Java only if that error was cleared.
    engine::Director::instance().host().callStaticVoid(kHost, "noSuchMethod", "()V");
    EXPECT_EQ(logs_.countContaining("noSuchMethod"), 1);
    BridgeClass::openURL();
    EXPECT_EQ(tidytest::staticString(kHost, "calls"), "openURL;");
}

// The callbacks reach a game the host session runs: on its thread at once, from another
// thread at its next frame.
class RunningGameCallbacksTest : public GameCallbacksTest {
protected:
    void SetUp() override {
        // The base comes first because the options below need its env_ and dataDir_.
        GameCallbacksTest::SetUp();
        session::SessionOptions options;
        options.platform.headless = true;
        options.platform.sound = false;
        options.assetDirs = {TIDY_ASSET_DIR};
        options.writableDir = dataDir_.string();
        options.seed = 1;
        options.fixedStep = true;
        options.jniEnv = env_;
        std::string error;
        // A fatal failure here makes the test framework skip the test body, so the tests can rely
        // on a running session.
        ASSERT_TRUE(session::start(std::move(options), error)) << error;
        frames(60);
    }
    void TearDown() override {
        // The session ends while the engine and its folder still exist; the base then resets the
        // one and deletes the other.
        session::stop();
        GameCallbacksTest::TearDown();
    }
    void frames(int count) {
        // A failed frame ends this loop and marks the test as failed, but the caller goes on.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(session::frame());
    }
};

TEST_F(RunningGameCallbacksTest, BannerFromJavaStoresTheFlagAndSqueezesTheRunningScene) {
    engine::Director& director = engine::Director::instance();
    fromJava("bannerLoaded", true);
    EXPECT_TRUE(logs_.contains("RESULT == 1"));
    // The ratio is 693 / 768 = 0.90234375, which the log shows rounded to six decimals. The stored
    // value and the scene's scale are compared with the fraction itself.
    EXPECT_TRUE(logs_.contains("Ratio : 0.902344"));
    EXPECT_TRUE(director.settings().getBool("isAdLoaded"));
    EXPECT_NEAR(storeOnDisk().getFloat("AdScaleRatio"), 693.0f / 768, 1e-5);
    // The flag and the ratio are stored at once, but the scene is given 30 frames to reach its new
    // scale.
    frames(30);
    EXPECT_NEAR(director.runningScene()->scaleY(), 693.0f / 768, 1e-5);
}

TEST_F(RunningGameCallbacksTest, FailedBannerFromJavaOnlyLogs) {
    engine::Director& director = engine::Director::instance();
    fromJava("bannerLoaded", false);
    EXPECT_TRUE(logs_.contains("RESULT == 0"));
    // Asks whether the key exists at all, because a stored false would also read as not loaded.
    EXPECT_FALSE(director.settings().has("isAdLoaded"));
    frames(30);
    EXPECT_FLOAT_EQ(director.runningScene()->scaleY(), 1.0f);
}

TEST_F(RunningGameCallbacksTest, ClosedVideoFromJavaIsStoredOnDisk) {
    BridgeClass::ShowRewardedVideo();
    // The default is true, so the false must be a value that ShowRewardedVideo() stored; a missing
    // key would fail here. That makes the true read below the work of the callback.
    ASSERT_FALSE(storeOnDisk().getBool("isVideoClosed", true));
    fromJava("videoClosed", true);
    EXPECT_TRUE(logs_.contains("RESULT == 1"));
    EXPECT_TRUE(storeOnDisk().getBool("isVideoClosed"));
}

TEST_F(RunningGameCallbacksTest, AnAnswerFromAnotherThreadWaitsForTheGamesNextFrame) {
    std::thread adService([] {
        // A JNIEnv belongs to one thread, so env_ cannot be used here: the thread attaches to the
        // JVM for its own and detaches before it ends.
        JNIEnv* env = nullptr;
        ASSERT_EQ(tidytest::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr),
                  JNI_OK);
        jclass cls = env->FindClass(kHost);
        jmethodID id = env->GetStaticMethodID(cls, "videoClosed", "(Z)V");
        env->CallStaticVoidMethod(cls, id, JNI_TRUE);
        env->DeleteLocalRef(cls);
        tidytest::jvm()->DetachCurrentThread();
    });
    // After the join the callback has returned, so the missing log line means the answer is being
    // held and not that the thread was slow. One frame then delivers it.
    adService.join();
    EXPECT_FALSE(logs_.contains("RESULT == 1"));
    frames(1);
    EXPECT_TRUE(logs_.contains("RESULT == 1"));
    EXPECT_TRUE(storeOnDisk().getBool("isVideoClosed"));
}

// Uses the base fixture, which starts no session, so there is no later frame that could hold these
// answers.
TEST_F(GameCallbacksTest, AnAnswerWithNoGameRunningIsDroppedWithOneLine) {
    for (int i = 0; i < 1000; ++i) fromJava("videoClosed", true);
    EXPECT_FALSE(logs_.contains("RESULT == 1"));
    // Looks for the key and not its value, so that even a stored false would be noticed.
    EXPECT_FALSE(storeOnDisk().has("isVideoClosed"));
    EXPECT_EQ(logs_.countContaining("no game runs"), 1);
}

}  // namespace
