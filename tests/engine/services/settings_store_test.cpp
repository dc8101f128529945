// The settings store: values and their types survive a restart, a damaged file is set aside and
// logged (each damaged file kept), a file that cannot be read is never overwritten, no write goes
// through a link, and a process killed in the middle of flushing never leaves a broken file.
#include "engine/services/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "tests/support/fresh_engine.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

// A file in the store's format with a right closing line around the given entry lines.
std::string wellFormed(const std::string& entries, int count) {
    const std::string body = "tidy-settings 1\n" + entries;
    uint32_t h = 2166136261u;
    for (unsigned char c : body) h = (h ^ c) * 16777619u;
    char closing[64];
    std::snprintf(closing, sizeof closing, "end %d %08x\n", count, h);
    return body + closing;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tidy-settings-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
    }
    void TearDown() override {
        support::resetEngine();
        fs::remove_all(dir);
    }

    void writeFile(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string readFile(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A good file holding the child's progress, as the game writes it.
    std::string writeProgress() {
        SettingsStore store;
        store.open(path);
        store.setBool("isLevel2_Open", true);
        store.setFloat("volume", 0.5f);
        EXPECT_TRUE(store.flush());
        return readFile(path);
    }
    // A store as a new process would see it.
    SettingsStore reopened() {
        SettingsStore store;
        store.open(path);
        return store;
    }

    fs::path dir;
    std::string path;
    engine::LogCapture log;
};

TEST_F(SettingsStoreTest, ValuesAndTheirTypesSurviveARestart) {
    const float tiny = 1e-40f;  // a denormal: strtof reports underflow for it
    {
        SettingsStore store;
        store.open(path);
        store.setBool("Music", true);
        store.setBool("isVideoClosed", false);
        store.setFloat("volume", 0.3f);
        store.setFloat("negative", -1234.5678f);
        store.setFloat("tiny", tiny);
        store.setFloat("huge", 3.4e38f);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store = reopened();
    EXPECT_TRUE(store.getBool("Music"));
    EXPECT_TRUE(store.has("isVideoClosed"));
    EXPECT_FALSE(store.getBool("isVideoClosed", true));
    EXPECT_EQ(store.getFloat("volume"), 0.3f);  // exact: floats are written in full
    EXPECT_EQ(store.getFloat("negative"), -1234.5678f);
    EXPECT_EQ(store.getFloat("tiny"), tiny);
    EXPECT_EQ(store.getFloat("huge"), 3.4e38f);
    // A value read as the other type gives the fallback: the type is kept, not converted.
    EXPECT_EQ(store.getFloat("Music", 7.0f), 7.0f);
    EXPECT_TRUE(store.getBool("volume", true));
    EXPECT_FALSE(store.getBool("volume", false));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, KeysWithSpacesAndOddCharactersRoundTrip) {
    const std::string keys[] = {"two words", " lead and trail ", "per%cent", "%41",
                                "ünïcödé",   "end 3 0000",       "=:#;\"'\\"};
    {
        SettingsStore store;
        store.open(path);
        float v = 1;
        for (const auto& key : keys) store.setFloat(key, v++);
        store.setBool("b " + std::string(keys[1]), true);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store = reopened();
    float v = 1;
    for (const auto& key : keys) EXPECT_EQ(store.getFloat(key, -1), v++) << key;
    EXPECT_TRUE(store.getBool("b " + std::string(keys[1])));
    EXPECT_FALSE(store.has("%2541"));
    EXPECT_TRUE(log.lines().empty());
}

// A NUL byte would make "Sound\0Off" another key that C code reads as "Sound"; a control
// character is a slip no key of the game has. Each set is refused with one line, and a file that
// holds such a key loses that entry only (logged), never the rest.
TEST_F(SettingsStoreTest, AKeyWithANulOrAControlCharacterIsRefusedWithOneLine) {
    const std::string keys[] = {std::string("Sound\0Off", 9),
                                std::string("\0", 1),
                                "new\nline",
                                "tab\there",
                                "cr\r",
                                "esc\x1b[2J",
                                "del\x7f"};
    SettingsStore store;
    store.open(path);
    for (const std::string& key : keys) {
        log.clear();
        store.setBool(key, true);
        store.setFloat(key, 2.0f);
        EXPECT_FALSE(store.has(key));
        EXPECT_FALSE(store.has(key.substr(0, key.find('\0'))));
        ASSERT_EQ(log.lines().size(), 2u);  // one line for each of the two sets
        EXPECT_EQ(log.countContaining("refused: it holds a control character"), 2);
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
    }
    store.setBool("Sound", true);
    ASSERT_TRUE(store.flush());
    log.clear();
    EXPECT_TRUE(reopened().getBool("Sound"));
    EXPECT_TRUE(log.lines().empty());

    writeFile(path, wellFormed("b Music 1\nb new%0Aline 1\nf nul%00 3\n", 3));
    SettingsStore read = reopened();
    EXPECT_TRUE(read.getBool("Music"));
    EXPECT_FALSE(read.has("new\nline"));
    EXPECT_FALSE(read.has(std::string("nul\0", 4)));
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    EXPECT_EQ(log.countContaining("refused: it holds a control character"), 2);
    EXPECT_EQ(log.lines().size(), 2u);
    ASSERT_TRUE(read.flush());  // written again, without the refused entries
    EXPECT_EQ(readFile(path), wellFormed("b Music 1\n", 1));
}

TEST_F(SettingsStoreTest, MissingFileReadsAsEmptyAndIsCreatedByFlush) {
    SettingsStore store = reopened();
    EXPECT_FALSE(store.has("Music"));
    EXPECT_TRUE(store.getBool("Music", true));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log.lines().empty());
    store.setBool("Music", false);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(reopened().getBool("Music", true));
}

TEST_F(SettingsStoreTest, AFileInTheFormatReadsBackEvenWhenWrittenByHand) {
    writeFile(path, wellFormed("b isLevel2_Open 1\nf volume 0.25\n", 2));
    SettingsStore store = reopened();
    EXPECT_TRUE(store.getBool("isLevel2_Open"));
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    EXPECT_TRUE(log.lines().empty());
}

// The game sets the same values at every launch; a flush writes (and syncs) only when a value
// differs from what the file holds. A hand-spaced file shows whether it was written again.
TEST_F(SettingsStoreTest, AFlushWritesOnlyWhenAValueChanged) {
    const std::string byHand = wellFormed("b\tMusic  1\nf volume\t0.25\n", 2);
    writeFile(path, byHand);
    SettingsStore store = reopened();
    store.setBool("Music", true);
    store.setFloat("volume", 0.25f);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(path), byHand) << "the same values: not written";
    store.setFloat("volume", 0.5f);
    ASSERT_TRUE(store.flush());
    EXPECT_NE(readFile(path), byHand);
    const std::string written = readFile(path);
    store.setFloat("volume", 0.5f);
    store.setBool("Level2", false);  // a new key is a change, even at a default value
    ASSERT_TRUE(store.flush());
    EXPECT_NE(readFile(path), written);
    EXPECT_FALSE(reopened().getBool("Level2", true));

    fs::remove(path);
    SettingsStore fresh = reopened();
    ASSERT_TRUE(fresh.flush());
    EXPECT_TRUE(fs::exists(path)) << "a missing file is written by the first flush";
    EXPECT_TRUE(log.lines().empty());
}

// The fields of a line are split by any run of white space; a line with more or fewer than three
// fields, or an empty line, is damage.
TEST_F(SettingsStoreTest, FieldsAreSplitByAnyWhiteSpace) {
    struct Case {
        const char* lines;
        bool reads;
    };
    const Case cases[] = {
        {"b Music 1\n", true},    {"  b\tMusic \v 1\r\n", true}, {"f\f volume\t\t0.25 \n", true},
        {"b Music 1 1\n", false}, {"b Music\n", false},          {"\n", false},
        {" \t\n", false},         {"b Music 1\n\n", false},
    };
    for (const Case& c : cases) {
        writeFile(path, wellFormed(c.lines, 1));
        std::remove((path + ".corrupt").c_str());
        log.clear();
        SettingsStore store = reopened();
        EXPECT_EQ(store.has("Music") || store.has("volume"), c.reads) << c.lines;
        EXPECT_EQ(log.lines().empty(), c.reads) << c.lines;
    }
}

// A number that is not finite cannot be stored: the value stays what it was, and the file the
// store writes stays one it reads back.
TEST_F(SettingsStoreTest, ANonFiniteFloatIsNotKept) {
    SettingsStore store;
    store.open(path);
    store.setFloat("volume", 0.5f);
    for (float bad : {NAN, INFINITY, -INFINITY}) store.setFloat("volume", bad);
    EXPECT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_EQ(log.countContaining("is not a finite number"), 3);
    ASSERT_TRUE(store.flush());
    log.clear();
    EXPECT_EQ(reopened().getFloat("volume"), 0.5f);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

// Each damaged file is kept: a second one goes beside the first copy, never over it.
TEST_F(SettingsStoreTest, EveryDamagedFileIsKeptUnderItsOwnName) {
    const std::string damaged[] = {"first damage\n", "second damage\n", "third damage\n"};
    const std::string copies[] = {path + ".corrupt", path + ".corrupt.2", path + ".corrupt.3"};
    for (int i = 0; i < 3; ++i) {
        writeFile(path, damaged[i]);
        log.clear();
        reopened();
        EXPECT_EQ(log.count("Settings file \"" + path + "\" is unreadable; it was set aside as \"" +
                            copies[i] + "\""),
                  1)
            << (log.lines().empty() ? "no log line" : log.lines()[0]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(copies[i]), damaged[i]);
}

// A file that exists and cannot be read may hold a child's progress: it is left exactly as it
// is, the game goes on with defaults in memory, says so once, and never writes over it.
struct Unreadable {
    const char* what;
    // Makes path something the store cannot read; false when this user can read it anyway.
    bool (*make)(const std::string& path);
    const char* reason;
};
void PrintTo(const Unreadable& c, std::ostream* os) {
    *os << c.what;
}

class SettingsStoreUnreadableTest : public SettingsStoreTest,
                                    public ::testing::WithParamInterface<Unreadable> {};

TEST_P(SettingsStoreUnreadableTest, IsNeverOverwrittenAndTheGameGoesOnWithDefaults) {
    const std::string progress = writeProgress();
    if (!GetParam().make(path))
        GTEST_SKIP() << "this user can read a file without read permission (root?)";
    const auto typeBefore = fs::symlink_status(path).type();
    ::alarm(20);  // a store that waits on a pipe fails the test instead of hanging it
    SettingsStore store = reopened();
    ::alarm(0);
    EXPECT_FALSE(store.has("isLevel2_Open"));
    EXPECT_FALSE(store.canSave());
    EXPECT_EQ(log.count("Cannot read settings \"" + path + "\": " + GetParam().reason +
                        "; the game goes on with defaults and will not save them"),
              1)
        << (log.lines().empty() ? "no log line" : log.lines()[0]);
    // The game's launch sets and flushes its defaults; a parent's change flushes again.
    store.setBool("isLevel2_Open", false);
    store.setFloat("volume", 1.0f);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.lines().size(), 1u) << "said once, at open";
    EXPECT_FALSE(store.getBool("isLevel2_Open", true));  // the game runs on what it set
    EXPECT_EQ(fs::symlink_status(path).type(), typeBefore);
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) files += entry.path() != path;
    EXPECT_EQ(files, 0) << "a temporary file or a copy was left";
    // Once it can be read again, the progress is all there.
    ::chmod(path.c_str(), 0644);
    if (typeBefore == fs::file_type::regular) {
        EXPECT_EQ(readFile(path), progress);
        EXPECT_TRUE(reopened().getBool("isLevel2_Open"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreUnreadableTest,
    ::testing::Values(Unreadable{"NoReadPermission",
                                 [](const std::string& p) {
                                     ::chmod(p.c_str(), 0);
                                     FILE* f = std::fopen(p.c_str(), "r");  // root reads it anyway
                                     if (f) std::fclose(f);
                                     return f == nullptr;
                                 },
                                 "Permission denied"},
                      // Bounded reads: a device would be read for ever, a pipe would wait for ever.
                      Unreadable{"LinkToDevZero",
                                 [](const std::string& p) {
                                     fs::remove(p);
                                     fs::create_symlink("/dev/zero", p);
                                     return true;
                                 },
                                 "a device, not a regular file"},
                      Unreadable{"Pipe",
                                 [](const std::string& p) {
                                     fs::remove(p);
                                     return ::mkfifo(p.c_str(), 0644) == 0;
                                 },
                                 "a pipe, not a regular file"},
                      Unreadable{"Folder",
                                 [](const std::string& p) {
                                     fs::remove(p);
                                     return fs::create_directory(p);
                                 },
                                 "a folder, not a regular file"}),
    [](const auto& info) { return std::string(info.param.what); });

// No write of the store goes through a link planted in the data folder: not at the old
// temporary name, not at names this process may give its temporary files, and a link at
// the settings name itself is replaced by a regular file, not written through.
TEST_F(SettingsStoreTest, NoWriteGoesThroughALink) {
    const fs::path outside = dir / "outside" / "precious.txt";
    fs::create_directories(outside.parent_path());
    writeProgress();
    fs::rename(path, outside);
    fs::create_symlink(outside, path);  // read through: it is a regular file
    SettingsStore store = reopened();
    EXPECT_TRUE(store.getBool("isLevel2_Open"));
    const std::string before = readFile(outside.string());
    // Planted after the store opened, as if while the game runs.
    fs::create_symlink(outside, path + ".tmp");
    for (int n = 1; n <= 50; ++n)
        fs::create_symlink(outside,
                           path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n));
    store.setBool("Music", true);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(outside.string()), before);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    SettingsStore again = reopened();
    EXPECT_TRUE(again.getBool("Music"));
    EXPECT_TRUE(again.getBool("isLevel2_Open"));
    // Opening the store cleared what was left at its temporary names (links themselves only).
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("settings.txt.tmp"), std::string::npos)
            << entry.path();
    EXPECT_EQ(readFile(outside.string()), before);
}

TEST_F(SettingsStoreTest, FlushIntoAMissingFolderFailsAndKeepsTheValues) {
    SettingsStore store;
    store.open((dir / "no-such-folder" / "settings.txt").string());
    store.setBool("Music", true);
    EXPECT_FALSE(store.flush());
    // The line names the file the player knows of, not the temporary one the flush tried.
    EXPECT_EQ(log.countContaining("Cannot write settings \"" + store.path() + "\""), 1);
    EXPECT_EQ(log.countContaining(".tmp"), 0);
    EXPECT_TRUE(store.getBool("Music"));
}

// Files that must not be read as settings: each is set aside, logged once, and replaced by the
// next flush.
struct Damage {
    const char* what;
    std::string (*damage)(const std::string& good);
};
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.what;
}

class SettingsStoreDamageTest : public SettingsStoreTest,
                                public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsStoreDamageTest, IsSetAsideLoggedOnceAndReplacedByTheNextFlush) {
    {
        SettingsStore store;
        store.open(path);
        store.setBool("Music", true);
        store.setFloat("volume", 0.75f);
        store.setFloat("longer value", 0.123456789f);
        ASSERT_TRUE(store.flush());
    }
    const std::string bad = GetParam().damage(readFile(path));
    writeFile(path, bad);

    SettingsStore store = reopened();
    EXPECT_FALSE(store.has("Music"));
    EXPECT_FALSE(store.has("volume"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("Settings file \"" + path + "\" is unreadable; it was set aside as \"" +
                        path + ".corrupt\""),
              1);
    EXPECT_EQ(readFile(path + ".corrupt"), bad);  // kept as it was, for a person to look at
    EXPECT_FALSE(fs::exists(path));

    store.setBool("Music", false);
    ASSERT_TRUE(store.flush());
    log.clear();
    SettingsStore again = reopened();
    EXPECT_TRUE(again.has("Music"));
    EXPECT_FALSE(again.getBool("Music", true));
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreDamageTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }},
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"WrongHeader",
               [](const std::string& good) {
                   return "other-format 1" + good.substr(good.find('\n'));
               }},
        Damage{"CutAfterTheFirstLine",
               [](const std::string& good) { return good.substr(0, good.find('\n') + 1); }},
        // Cut inside a number: "0.75" read as "0.7" would look like a good line.
        Damage{
            "CutInsideAValue",
            [](const std::string& good) { return good.substr(0, good.find("0.75") + 3) + "\n"; }},
        Damage{"LastLineLost",
               [](const std::string& good) {
                   return good.substr(0, good.rfind('\n', good.size() - 2) + 1);
               }},
        Damage{"LastNewlineLost",
               [](const std::string& good) { return good.substr(0, good.size() - 1); }},
        Damage{"OneDigitChanged",
               [](const std::string& good) {
                   std::string bad = good;
                   bad[bad.find("0.75") + 3] = '6';
                   return bad;
               }},
        // Numbers that read but are no value the store writes, in a file whose checksum is right.
        Damage{"NotANumber",
               [](const std::string&) { return wellFormed("b Music 1\nf volume nan\n", 2); }},
        Damage{"Infinite",
               [](const std::string&) { return wellFormed("b Music 1\nf volume inf\n", 2); }},
        Damage{"MinusInfinity",
               [](const std::string&) { return wellFormed("b Music 1\nf volume -infinity\n", 2); }},
        Damage{"TooLargeForAFloat",
               [](const std::string&) { return wellFormed("b Music 1\nf volume 1e39\n", 2); }},
        Damage{"BadBoolean",
               [](const std::string& good) {
                   std::string bad = good;
                   bad[bad.find("b Music 1") + 8] = '2';
                   return bad;
               }}),
    [](const auto& info) { return std::string(info.param.what); });

// Two processes on one data folder (the game and its second launch) open and flush in turn, each
// clearing leftovers at open: a temporary file the other is writing is not a leftover, so no flush
// fails, and nothing is left behind.
TEST_F(SettingsStoreTest, TwoProcessesFlushingOneFolderNeverRemoveEachOthersFiles) {
    constexpr int kFlushes = 300;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            int failed = 0;
            for (int n = 1; n <= kFlushes; ++n) {
                SettingsStore store;
                store.open(path);
                store.setFloat("launch " + std::to_string(c), static_cast<float>(n));
                failed += !store.flush();
            }
            ::_exit(std::min(failed, 100));
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "flushes failed in one process";
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), path);
}

// A child flushes numbered states in a tight loop and is killed at varied moments; the file left
// behind must always hold one whole state that was written, and never one older than the last
// flush that completed (the child counts completed flushes in memory shared with the parent).
void flushForever(const std::string& path, int ready, volatile int* completed) {
    SettingsStore store;
    store.open(path);
    for (int n = 1; n < 1000000; ++n) {
        store.setFloat("state", static_cast<float>(n));
        store.setBool("odd", n % 2 == 1);
        // The file grows and shrinks, so a torn write could not look whole.
        store.clear();
        store.setFloat("state", static_cast<float>(n));
        store.setBool("odd", n % 2 == 1);
        for (int k = 0; k < n % 7; ++k) store.setFloat("extra " + std::to_string(k), n);
        if (store.flush()) *completed = n;
        if (n == 1) (void)!::write(ready, "x", 1);
    }
    ::_exit(0);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileFlushingLeavesAWholeState) {
    {
        SettingsStore store;
        store.open(path);
        store.setFloat("state", 0);
        store.setBool("odd", false);
        ASSERT_TRUE(store.flush());
    }
    int highest = 0;
    auto* completed = static_cast<volatile int*>(
        ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(completed, MAP_FAILED);
    // TIDY_KILL_ROUNDS sets the number of kills (a thousand for the long run).
    const char* roundsEnv = std::getenv("TIDY_KILL_ROUNDS");
    const int rounds = roundsEnv ? std::atoi(roundsEnv) : 200;
    for (int round = 0; round < rounds; ++round) {
        *completed = 0;
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            flushForever(path, pipeEnds[1], completed);
        }
        ::close(pipeEnds[1]);
        char byte;
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);  // the child has flushed once
        ::close(pipeEnds[0]);
        ::usleep(static_cast<useconds_t>((round * 37) % 2000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SettingsStore store = reopened();
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
        ASSERT_TRUE(store.has("state")) << "round " << round;
        const int n = static_cast<int>(store.getFloat("state", -1));
        ASSERT_GE(n, 1) << "round " << round;
        ASSERT_GE(n, *completed) << "round " << round << ": older than the last completed flush";
        ASSERT_LE(n, *completed + 1) << "round " << round;
        EXPECT_EQ(store.getBool("odd", n % 2 == 0), n % 2 == 1) << "round " << round;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(store.has("extra " + std::to_string(k)), k < n % 7) << "round " << round;
        highest = std::max(highest, n);
    }
    ::munmap(const_cast<int*>(completed), sizeof(int));
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    for (const auto& entry : fs::directory_iterator(dir))  // no temporary files pile up
        EXPECT_EQ(entry.path(), path);
    EXPECT_GT(highest, 1);  // some kills did land in the middle of the run
}

}  // namespace
