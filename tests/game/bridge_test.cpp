/*
 * Tests the calls between the game and its host activity in both directions, using a recording
 * host in place of the real one. Outgoing calls go through BridgeClass and are checked in the
 * host's call list. Incoming results come through the callScaleMyView and
 * callSetRewardedVideoClosed helpers and are checked by log lines, settings and the running
 * scene's scale. Settings are mostly read back through a second store opened on the same file, so
 * a value counts only once it has been written to disk.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene.h"
#include "engine/services/settings_store.h"
#include "game/bridge/bridge_class.h"
#include "game/bridge/host_callbacks.h"
#include "game_test_support.h"

namespace {

class BridgeTest : public ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        host_ = &installRecordingHost();
    }
    // Opens a separate store on the director's settings path, so it sees what was saved and not
    // values still held only in the director's memory.
    engine::SettingsStore storeOnDisk() {
        engine::SettingsStore store;
        store.open(director().settings().path());
        return store;
    }
    engine::Scene* runEmptyScene() {
        scene_ = engine::Scene::create(engine::Director::instance().timeline(),
                                       engine::Director::instance().canvasSize());
        runScene(scene_.get());
        return scene_.get();
    }

    // Borrowed: the director owns the host, so this is valid only while that host stays installed.
    RecordingHost* host_ = nullptr;
    engine::Ref<engine::Scene> scene_;
};

// The name becomes the test's suffix, so it must be unique and alphanumeric. The method is what
// the host should be asked for, which can differ: RequestFullScreenAd asks for
// requestNewInterstitial.
struct HostCallCase {
    const char* name;
    std::function<void()> call;
    const char* method;
};

// WithParamInterface adds only the parameter, since the harness already brings the gtest base
// class.
class HostCallTest : public BridgeTest, public ::testing::WithParamInterface<HostCallCase> {};

TEST_P(HostCallTest, ReachesTheHostsStaticMethod) {
    GetParam().call();
    ASSERT_EQ(host_->calls.size(), 1u);
    EXPECT_EQ(host_->calls[0],
              std::string("org/tidyrooms/game/AppActivity.") + GetParam().method + "()V");
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, HostCallTest,
    ::testing::Values(
        HostCallCase{"openURL", BridgeClass::openURL, "openURL"},
        HostCallCase{"RequestFullScreenAd", BridgeClass::RequestFullScreenAd,
                     "requestNewInterstitial"},
        HostCallCase{"ShowFullScreenAd", BridgeClass::ShowFullScreenAd, "ShowFullScreenAd"},
        HostCallCase{"ShowRewardedVideo", BridgeClass::ShowRewardedVideo, "ShowRewardedVideo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, RewardedVideoIsMarkedOpenOnDiskBeforeTheHostIsAsked) {
    director().settings().setBool("isVideoClosed", true);
    ASSERT_TRUE(director().settings().flush());
    // Starts as true, and the read below also falls back to true, so the test passes only if the
    // host was called and false was already on disk by then.
    bool closedWhenAsked = true;
    host_->onCall = [&](const std::string&) {
        closedWhenAsked = storeOnDisk().getBool("isVideoClosed", true);
    };
    BridgeClass::ShowRewardedVideo();
    ASSERT_EQ(host_->count("ShowRewardedVideo"), 1);
    EXPECT_FALSE(closedWhenAsked);
}

TEST_F(BridgeTest, ScaleMyViewWithoutARunningSceneDoesNothing) {
    // With the banner flag set, it is the missing scene that has to stop the call before a ratio
    // is logged or stored.
    director().settings().setBool("isAdLoaded", true);
    BridgeClass::scaleMyView();
    EXPECT_EQ(logs().countContaining("Ratio"), 0);
    EXPECT_FALSE(director().settings().has("AdScaleRatio"));
}

TEST_F(BridgeTest, ScaleMyViewWithoutABannerKeepsTheFullHeight) {
    engine::Scene* scene = runEmptyScene();
    // No banner is marked as loaded, so this flag alone must not shrink the scene.
    isIphone5 = true;
    BridgeClass::scaleMyView();
    EXPECT_TRUE(logs().contains("Ratio : 1.000000"));
    EXPECT_FLOAT_EQ(storeOnDisk().getFloat("AdScaleRatio"), 1.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
}

struct BannerCase {
    int width, height;
    bool tall;
    const char* line;
    float ratio;
};

class BannerTest : public BridgeTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, LoadedBannerSqueezesTheSceneOverHalfASecond) {
    // The window is sized before the scene is made, because the scene takes its size from the
    // canvas on creation.
    setWindow(GetParam().width, GetParam().height);
    isIphone5 = GetParam().tall;
    engine::Scene* scene = runEmptyScene();
    callScaleMyView(true);
    EXPECT_TRUE(logs().contains("RESULT == 1"));
    EXPECT_TRUE(logs().contains(GetParam().line));
    EXPECT_TRUE(director().settings().getBool("isAdLoaded"));
    EXPECT_NEAR(storeOnDisk().getFloat("AdScaleRatio"), GetParam().ratio, 1e-5);
    // Halfway through, the scale must lie strictly between 1 and the ratio, which shows a gradual
    // squeeze and not a jump.
    advance(0.25f);
    EXPECT_GT(scene->scaleY(), GetParam().ratio);
    EXPECT_LT(scene->scaleY(), 1.0f);
    advance(0.25f);
    EXPECT_NEAR(scene->scaleY(), GetParam().ratio, 1e-5);
    EXPECT_FLOAT_EQ(scene->scaleX(), 1.0f);
}

// The tall cases lose 75 of the height and the others 90, whichever way the screen is turned: (768
// - 75) / 768 = 0.902344 and (768 - 90) / 768 = 0.882812.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerTest,
    ::testing::Values(BannerCase{1024, 768, true, "Ratio : 0.902344", 693.0f / 768},
                      BannerCase{768, 1024, true, "Ratio : 0.926758", 949.0f / 1024},
                      BannerCase{1024, 768, false, "Ratio : 0.882812", 678.0f / 768},
                      BannerCase{768, 1024, false, "Ratio : 0.912109", 934.0f / 1024}));

TEST_F(BridgeTest, FailedBannerChangesNothingButTheLog) {
    engine::Scene* scene = runEmptyScene();
    callScaleMyView(false);
    EXPECT_TRUE(logs().contains("RESULT == 0"));
    EXPECT_EQ(logs().countContaining("Ratio"), 0);
    // The key must be absent altogether: a failed banner does not even store false.
    EXPECT_FALSE(director().settings().has("isAdLoaded"));
    advance(0.5f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
}

struct VideoCase {
    bool result;
    const char* line;
    bool storedAfter;
};

class VideoClosedTest : public BridgeTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoClosedTest, OnlyASuccessfulCloseIsStored) {
    director().settings().setBool("isVideoClosed", false);
    // Puts false on disk first, so a true read back later can only come from the callback, which
    // must save it without help from the test.
    director().settings().flush();
    callSetRewardedVideoClosed(GetParam().result);
    EXPECT_TRUE(logs().contains(GetParam().line));
    EXPECT_EQ(storeOnDisk().getBool("isVideoClosed", false), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Results, VideoClosedTest,
                         ::testing::Values(VideoCase{true, "RESULT == 1", true},
                                           VideoCase{false, "RESULT == 0", false}));

TEST_F(BridgeTest, ShareWithoutARendererDoesNotOfferAStalePicture) {
    runEmptyScene();
    BridgeClass::openShareDialog();
    EXPECT_EQ(host_->count("openShare"), 0);
    EXPECT_EQ(logs().countContaining("imageNameToSave.png"), 1);  // the engine's failure line
}

}  // namespace
