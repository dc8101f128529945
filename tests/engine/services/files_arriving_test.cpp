// Files that come after the game starts (a browser's second download): while the host says they
// are arriving, a picture, sound or particle file not found yet is not reported missing nor
// remembered as missing, and it is read once it is in. A file still missing after that is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/particles/particle_library.h"
#include "engine/pictures/picture_cache.h"
#include "engine/services/file_locator.h"
#include "tests/support/fresh_engine.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct Reader {
    const char* what;
    const char* file;  // copied from the game's assets, or written when there is none
    std::function<bool(const std::string&)> read;
    const char* waitingLine;
};

class FilesArriving : public ::testing::TestWithParam<Reader> {
protected:
    void SetUp() override {
        setConsoleLog(false);
        support::resetEngine();
        dir_ = fs::temp_directory_path() / ("tidy-arriving-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        director().files().clearSearchPaths();
        director().files().addSearchPath(dir_.string());
        director().audio().setBackend(std::make_unique<RecordingAudio>());
    }
    void TearDown() override {
        director().audio().setBackend(nullptr);
        director().files().clearSearchPaths();
        support::resetEngine();
        fs::remove_all(dir_);
    }
    static Director& director() { return Director::instance(); }
    void arrive(const std::string& name) {
        const fs::path asset = fs::path(TIDY_ASSET_DIR) / name;
        if (fs::exists(asset))
            fs::copy_file(asset, dir_ / name);
        else
            std::ofstream(dir_ / name) << "sound";
    }

    fs::path dir_;
};

TEST_P(FilesArriving, AFileNotInYetIsReadOnceItIsInAndOnlyThenReportedMissing) {
    const Reader& reader = GetParam();
    LogCapture logs;
    director().files().setArriving(true);
    EXPECT_FALSE(reader.read(reader.file));
    EXPECT_EQ(logs.count(reader.waitingLine), 1) << ::testing::PrintToString(logs.lines());
    EXPECT_EQ(logs.countContaining("Cannot"), 0) << "reported missing while still arriving";

    arrive(reader.file);
    director().files().setArriving(false);
    EXPECT_TRUE(reader.read(reader.file)) << "remembered as missing";
    EXPECT_EQ(logs.countContaining("Cannot"), 0) << ::testing::PrintToString(logs.lines());

    // Once every file is in, one that is not there is missing, as it always was.
    EXPECT_FALSE(reader.read("absent.file"));
    EXPECT_EQ(logs.countContaining("Cannot"), 1);
    EXPECT_EQ(logs.countContaining("not downloaded yet"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, FilesArriving,
    ::testing::Values(Reader{"picture", "particle_star.png",
                             [](const std::string& name) {
                                 Ref<Picture> t = Director::instance().pictures().get(name);
                                 return t && t->state() == Picture::State::Decoded;
                             },
                             "Picture \"particle_star.png\" is not downloaded yet"},
                      Reader{"sound", "pop.mp3",
                             [](const std::string& name) {
                                 return Director::instance().audio().playEffect(name) != 0;
                             },
                             "Sound \"pop.mp3\" is not downloaded yet"},
                      Reader{"particles", "SkyParticle.plist",
                             [](const std::string& name) {
                                 return Director::instance().particles().get(name) != nullptr;
                             },
                             "Particles \"SkyParticle.plist\" are not downloaded yet"}),
    [](const ::testing::TestParamInfo<Reader>& info) { return std::string(info.param.what); });

}  // namespace
