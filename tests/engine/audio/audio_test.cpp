// The audio front over the recording backend: effect ids are never 0 and never reused, stopping
// an id touches only its own sound, and a missing file plays nothing and is logged once.
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/file_locator.h"
#include "tests/support/fresh_engine.h"

namespace fs = std::filesystem;
using engine::AudioCall;

namespace {

// Drives the engine's audio front with a backend that writes down the calls it receives: a test
// asks the front for something, then compares the recorded calls, the returned ids and the
// captured log. The front hands out ids while the backend answers with handles of its own, so the
// stop tests translate through the recorded plays. Every test goes through the one Director
// instance, which is why SetUp and TearDown both reset the engine and why the backend is detached
// at the end. Sound files live in a directory named after the process, so parallel runs do not
// collide.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
        dir = fs::temp_directory_path() / ("tidy-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The contents are not audio. It is enough that these names can be found, since the
        // recording backend accepts them undecoded.
        for (const char* name : {"pop.wav", "swish.mp3", "theme.mp3"})
            std::ofstream(dir / name) << "sound";
        // With the temporary directory as the only search path, a name such as gone.wav cannot
        // turn up somewhere else.
        director().files().clearSearchPaths();
        director().files().addSearchPath(dir.string());
        auto backend = std::make_unique<engine::RecordingAudio>();
        // Taken before the move empties the local pointer. The front owns the backend from then
        // on, so recorder may be used only while this backend is attached.
        recorder = backend.get();
        audio().setBackend(std::move(backend));
        // Attaching a backend already sends it the two volumes. Left in, they would make the nine
        // calls expected by MusicAndVolumesPassThrough eleven.
        recorder->calls.clear();
    }
    void TearDown() override {
        audio().setBackend(nullptr);
        director().files().clearSearchPaths();
        support::resetEngine();
        fs::remove_all(dir);
    }

    engine::Director& director() { return engine::Director::instance(); }
    engine::Audio& audio() { return director().audio(); }
    std::vector<long> stoppedHandles() const {
        std::vector<long> out;
        for (const AudioCall& c : recorder->calls)
            if (c.op == "stopEffect") out.push_back(c.handle);
        return out;
    }
    // Counts plays from 0, and seen advances only on a playEffect call because the op is tested
    // first. For play, stop, play and nth 1, the stop is skipped and the third call's handle is
    // returned; with too few plays the result is -1.
    long handleOfPlay(int nth) const {
        int seen = 0;
        for (const AudioCall& c : recorder->calls)
            if (c.op == "playEffect" && seen++ == nth) return c.handle;
        return -1;
    }

    fs::path dir;
    engine::RecordingAudio* recorder = nullptr;
    // Tests compare the whole list of lines, so one unexpected message fails them just as a
    // missing one does.
    engine::LogCapture log;
};

TEST_F(AudioTest, EffectIdsAreNeverZeroAndNeverReused) {
    std::set<unsigned> seen;
    for (int round = 0; round < 50; ++round) {
        const unsigned id = audio().playEffect(round % 2 ? "pop.wav" : "swish.mp3");
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came back";
        // Rounds 0, 3, 6 and so on end by their own id, rounds 0, 10, 20, 30 and 40 end
        // everything, and the rest leave sounds playing, so ids are checked after each kind of
        // ending.
        if (round % 3 == 0) audio().stopEffect(id);
        if (round % 10 == 0) audio().stopAllEffects();
    }
    // Not even a new backend or a reset of the front starts the count again.
    audio().reset();
    audio().setBackend(std::make_unique<engine::RecordingAudio>());
    EXPECT_TRUE(seen.insert(audio().playEffect("pop.wav")).second);
}

TEST_F(AudioTest, StoppingAnIdStopsOnlyThatSound) {
    const unsigned first = audio().playEffect("pop.wav");
    // The same file twice: a stop that went by name instead of id would reach both sounds.
    const unsigned second = audio().playEffect("pop.wav", true);
    audio().stopEffect(first);
    ASSERT_EQ(stoppedHandles(), std::vector<long>{handleOfPlay(0)});

    // The old id again, an id never given, and 0 reach nothing.
    audio().stopEffect(first);
    audio().stopEffect(second + 1000);
    audio().stopEffect(0);
    EXPECT_EQ(stoppedHandles().size(), 1u);

    audio().stopEffect(second);
    EXPECT_EQ(stoppedHandles(), (std::vector<long>{handleOfPlay(0), handleOfPlay(1)}));
}

TEST_F(AudioTest, StopAllForgetsEveryId) {
    const unsigned a = audio().playEffect("pop.wav");
    const unsigned b = audio().playEffect("swish.mp3");
    audio().stopAllEffects();
    // One call covers all sounds. The empty list at the end therefore also shows that no separate
    // stopEffect was sent for each.
    EXPECT_EQ(recorder->count("stopAll"), 1);
    // A later sound must not be stopped through an id from before.
    audio().playEffect("pop.wav");
    audio().stopEffect(a);
    audio().stopEffect(b);
    EXPECT_TRUE(stoppedHandles().empty());
}

struct Unplayable {
    const char* what;
    const char* name;
    bool asMusic;
    const char* logged;  // null: nothing is logged
};
// GoogleTest finds this by argument type and prints the case's label instead of the struct's raw
// bytes.
void PrintTo(const Unplayable& c, std::ostream* os) {
    *os << c.what;
}

class AudioUnplayableTest : public AudioTest, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(AudioUnplayableTest, PlaysNothingAndIsLoggedAtMostOnceWithItsName) {
    const Unplayable& c = GetParam();
    // Asked three times, so a message repeated on each attempt would show up as extra lines.
    for (int i = 0; i < 3; ++i) {
        if (c.asMusic)
            audio().playBackgroundMusic(c.name, true);
        else
            EXPECT_EQ(audio().playEffect(c.name), 0u);
    }
    // The request ends in the front: the backend is not even asked to play.
    EXPECT_EQ(recorder->count("playEffect") + recorder->count("playMusic"), 0);
    if (c.logged)
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged});
    else
        EXPECT_TRUE(log.lines().empty());
    // Other sounds still play.
    EXPECT_NE(audio().playEffect("pop.wav"), 0u);
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, AudioUnplayableTest,
    ::testing::Values(Unplayable{"MissingEffect", "gone.wav", false,
                                 "Cannot play sound \"gone.wav\": file not found"},
                      Unplayable{"MissingMusic", "gone.mp3", true,
                                 "Cannot play sound \"gone.mp3\": file not found"},
                      Unplayable{"EmptyEffectName", "", false, nullptr},
                      Unplayable{"EmptyMusicName", "", true, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// A backend that cannot decode anything: the front reports the file as unreadable, once.
class DeafAudio : public engine::RecordingAudio {
public:
    // False and -1 are the backend's failure answers; the front turns the -1 into effect id 0.
    bool playMusic(const std::string&, bool) override { return false; }
    long playEffect(const std::string&, bool, float, float, float) override { return -1; }
};

TEST_F(AudioTest, UnreadableFileIsLoggedOnce) {
    // This replaces the backend that recorder points to, so the test looks only at ids and the
    // log.
    audio().setBackend(std::make_unique<DeafAudio>());
    EXPECT_EQ(audio().playEffect("pop.wav"), 0u);
    EXPECT_EQ(audio().playEffect("pop.wav"), 0u);
    audio().playBackgroundMusic("theme.mp3", true);
    audio().playBackgroundMusic("theme.mp3", true);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Cannot play sound \"pop.wav\": unreadable",
                                        "Cannot play sound \"theme.mp3\": unreadable"}));
}

TEST_F(AudioTest, MusicAndVolumesPassThrough) {
    audio().playBackgroundMusic("theme.mp3", true);
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().setBackgroundMusicVolume(0.25f);
    audio().playBackgroundMusic("theme.mp3", false);
    audio().stopBackgroundMusic();
    audio().setEffectsVolume(0.5f);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    // The value is the loop flag as 1 or 0 for playMusic, the level for a volume, and 0 for calls
    // without an argument. 0.25 and 0.5 are exact in binary, so plain equality holds.
    const std::vector<std::pair<std::string, float>> expected = {
        {"playMusic", 1},        {"pauseMusic", 0}, {"resumeMusic", 0},
        {"musicVolume", 0.25f},  {"playMusic", 0},  {"stopMusic", 0},
        {"effectsVolume", 0.5f}, {"pauseAll", 0},   {"resumeAll", 0}};
    // Must stop the test on a mismatch, as the loop indexes calls by the expected length.
    ASSERT_EQ(recorder->calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder->calls[i].op, expected[i].first) << i;
        EXPECT_EQ(recorder->calls[i].value, expected[i].second) << i;
    }
    EXPECT_EQ(recorder->calls[0].file, "theme.mp3");
    EXPECT_EQ(audio().backgroundMusicVolume(), 0.25f);
    EXPECT_EQ(audio().effectsVolume(), 0.5f);

    // A backend attached later starts at the volumes already set.
    auto later = std::make_unique<engine::RecordingAudio>();
    engine::RecordingAudio* fresh = later.get();
    audio().setBackend(std::move(later));
    // Exactly two calls, music volume first and effects volume second; the music and effects used
    // earlier are not replayed.
    ASSERT_EQ(fresh->calls.size(), 2u);
    EXPECT_EQ(fresh->calls[0].value, 0.25f);
    EXPECT_EQ(fresh->calls[1].value, 0.5f);
}

// Keeps the paths it is asked to read ahead, in order.
class ReadingAheadAudio : public engine::RecordingAudio {
public:
    void preloadEffect(const std::string& path) override {
        // Only the file name is kept, because the directory changes with the process id.
        preloaded.push_back(fs::path(path).filename().string());
    }
    std::vector<std::string> preloaded;
};

TEST_F(AudioTest, PreloadsReachTheBackendFoundAndAMissingOneIsLoggedOnce) {
    auto backend = std::make_unique<ReadingAheadAudio>();
    ReadingAheadAudio* reader = backend.get();
    audio().setBackend(std::move(backend));
    // Every screen built asks for its effects again (the backend reads each once); a missing
    // one is logged once, as playing it would be, and an empty name is no sound at all.
    for (int build = 0; build < 2; ++build)
        for (const char* name : {"pop.wav", "swish.mp3", "absent.wav", ""})
            audio().preloadEffect(name);
    // Of eight requests four arrive, two in each round: the front passes repeats on and leaves it
    // to the backend to skip them.
    EXPECT_EQ(reader->preloaded,
              (std::vector<std::string>{"pop.wav", "swish.mp3", "pop.wav", "swish.mp3"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Cannot play sound \"absent.wav\": file not found"}));
}

}  // namespace
