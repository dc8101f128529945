#include "host/stand_in_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/file_locator.h"
#include "tests/support/fresh_engine.h"

using engine::Director;
using host::StandInHost;

namespace {

// Sixty ticks of this step make the one second that the delayed answers take.
constexpr float kStep = 1.0f / 60;
const std::string kHostClass = "org/tidyrooms/game/AppActivity";

class StandInHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
        dataDir_ =
            (std::filesystem::temp_directory_path() / ("tidy-host-" + std::to_string(::getpid())))
                .string();
        std::filesystem::remove_all(dataDir_);
        Director::instance().files().setWritablePath(dataDir_);
        auto host = std::make_unique<StandInHost>(host::HostAnswers{
            [this](bool r) { answers.push_back(std::string("scale ") + (r ? "true" : "false")); },
            [this](bool r) { answers.push_back(std::string("video ") + (r ? "true" : "false")); }});
        // The director takes ownership in the next line, so this pointer is good only while the
        // director keeps this host. A test that replaces the host must not use it afterwards.
        host_ = host.get();
        Director::instance().setHost(std::move(host));
    }
    void TearDown() override {
        // The engine is reset before its writable folder is deleted.
        support::resetEngine();
        std::filesystem::remove_all(dataDir_);
    }

    // The default signature is JNI's notation for a method that takes nothing and returns nothing.
    void call(const std::string& method, const std::string& signature = "()V") {
        Director::instance().host().callStaticVoid(kHostClass, method, signature);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(kStep);
    }

    engine::LogCapture logs;
    std::vector<std::string> answers;
    StandInHost* host_ = nullptr;
    std::string dataDir_;
};

TEST_F(StandInHostTest, ARequestedInterstitialIsShownOnce) {
    call("ShowFullScreenAd");
    call("requestNewInterstitial");
    EXPECT_TRUE(host_->hasInterstitial());
    call("ShowFullScreenAd");
    call("ShowFullScreenAd");
    EXPECT_EQ(
        logs.lines(),
        (std::vector<std::string>{
            "DesktopHost: no interstitial loaded to show", "DesktopHost: interstitial requested",
            "DesktopHost: showing interstitial", "DesktopHost: no interstitial loaded to show"}));
}

TEST_F(StandInHostTest, ARewardedVideoClosesOneSecondOfGameTimeLater) {
    call("ShowRewardedVideo");
    EXPECT_TRUE(logs.contains("DesktopHost: showing rewarded video"));
    // After 59 of the 60 ticks the answer must still be out; the next tick completes the second.
    frames(59);
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"video true"}));
    EXPECT_TRUE(logs.contains("DesktopHost: rewarded video closed"));
}

TEST_F(StandInHostTest, EveryVideoGetsItsAnswerAndPausedTimeDoesNotCount) {
    call("ShowRewardedVideo");
    frames(30);
    call("ShowRewardedVideo");
    Director::instance().pause();
    // The first video has had 30 ticks and the second none. These 100 would finish both if paused
    // time counted. After the resume, 30 ticks bring the first to 60 and its answer, and 30 more
    // do the same for the second.
    frames(100);
    EXPECT_TRUE(answers.empty());
    Director::instance().resume();
    frames(30);
    EXPECT_EQ(answers.size(), 1u);
    frames(30);
    EXPECT_EQ(answers, (std::vector<std::string>{"video true", "video true"}));
}

TEST_F(StandInHostTest, ABannerLoadsOneSecondLater) {
    host_->loadBanner();
    frames(59);
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"scale true"}));
    EXPECT_TRUE(logs.contains("DesktopHost: banner loaded"));
}

TEST_F(StandInHostTest, AnswersArriveEvenIfTheHostIsReplaced) {
    call("ShowRewardedVideo");
    // The request outlives the host that took it: the wait runs on in the director's ticks and the
    // callbacks belong to the fixture, so the answer still comes after 60 ticks.
    Director::instance().setHost(nullptr);
    frames(60);
    EXPECT_EQ(answers, (std::vector<std::string>{"video true"}));
}

TEST_F(StandInHostTest, ShareNamesThePictureAndSaysWhenItIsMissing) {
    const std::string picture = Director::instance().files().writablePath() + "imageNameToSave.png";
    call("openShare");
    std::ofstream(picture) << "png";
    call("openShare");
    EXPECT_EQ(logs.lines(),
              (std::vector<std::string>{"DesktopHost: nothing to share, " + picture + " is missing",
                                        "DesktopHost: sharing " + picture}));
}

TEST_F(StandInHostTest, UnknownMethodsAndSignaturesAreLoggedLookupsThatDoNothing) {
    call("openURL");
    // A known name with another signature, here one taking an int, is a different method, as in
    // JNI, so the lookup fails.
    call("openURL", "(I)V");
    call("launchRocket");
    // Two seconds, twice the usual delay, so that an answer wrongly set going by one of these
    // calls would have shown up.
    frames(120);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "DesktopHost: opening the more games page",
                                "DesktopHost: no static method openURL(I)V on " + kHostClass,
                                "DesktopHost: no static method launchRocket()V on " + kHostClass}));
}

}  // namespace
