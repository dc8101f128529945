/*
 * Hands argument lists to parseOptions as plain strings, with no program name in front, and checks
 * the return value, the filled RunnerOptions and the error text. The tests cover defaults, both
 * spellings of a value ("--size 800x600" and "--size=800x600"), repeated options and refusals. The
 * last test covers defaultDataDir, which reads the process environment, so it puts back what it
 * changed.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using desktop::parseOptions;
using desktop::RunnerOptions;

namespace {

TEST(RunnerOptions, DefaultsWithoutArguments) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parseOptions({}, o, error));
    EXPECT_EQ(o.width, 1280);  // a window opens at the game's 5:3 shape
    EXPECT_EQ(o.height, 768);
    EXPECT_FALSE(o.headless || o.fixedStep || o.banner || o.help);
    EXPECT_TRUE(o.sound);
    // has_value() keeps "not given" apart from a given value such as seed 0.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.quitAfter.has_value());
}

// Headless runs keep the size every recorded scenario and screenshot was made at, wherever
// --headless comes; --size wins in either mode.
TEST(RunnerOptions, TheDefaultSizeDependsOnTheMode) {
    struct Case {
        std::vector<std::string> args;
        int width, height;
    };
    // The second row puts --headless last, so the default size can be settled only after the whole
    // list is read. The fourth row asks for 1280x768, which is also the windowed default: a parser
    // that compared the size with that default, and did not note that --size was given, would
    // wrongly end at 1024x768.
    const Case cases[] = {
        {{"--headless"}, 1024, 768},
        {{"--seed", "3", "--headless"}, 1024, 768},
        {{"--fixed-step"}, 1280, 768},
        {{"--size", "1280x768", "--headless"}, 1280, 768},
        {{"--headless", "--size=800x600"}, 800, 600},
        {{"--size", "1024x768"}, 1024, 768},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        std::string error;
        ASSERT_TRUE(parseOptions(c.args, o, error)) << error;
        EXPECT_EQ(o.width, c.width) << c.args.front();
        EXPECT_EQ(o.height, c.height) << c.args.front();
    }
}

TEST(RunnerOptions, EveryOptionIsRead) {
    RunnerOptions o;
    std::string error;
    // The log file uses the "=" spelling among values passed as separate arguments. The size is
    // taller than wide, so swapped numbers would show.
    ASSERT_TRUE(parseOptions(
        {"--size", "768x1024", "--headless", "--data", "/tmp/d", "--assets", "/tmp/a",
         "--log=/tmp/l.txt", "--seed", "18446744073709551615", "--fixed-step", "--script",
         "s.script", "--record", "r.script", "--quit-after", "2.5", "--banner", "--no-sound"},
        o, error))
        << error;
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_TRUE(o.headless && o.fixedStep && o.banner);
    EXPECT_FALSE(o.sound);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.logFile, "/tmp/l.txt");
    // This is 2^64 - 1, the largest 64-bit unsigned value. A signed parse would overflow on it,
    // and a double would round it to 2^64.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scriptFile, "s.script");
    EXPECT_EQ(o.recordFile, "r.script");
    EXPECT_EQ(o.quitAfter, 2.5);
}

TEST(RunnerOptions, ALaterOptionWins) {
    // The end-to-end checker relies on it: a scenario's options come after the standard ones.
    RunnerOptions o;
    std::string error;
    // The repeats use the other spelling, so both forms must write to the same field.
    ASSERT_TRUE(parseOptions({"--size", "1024x768", "--seed", "1", "--size=768x1024", "--seed=7"},
                             o, error));
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_EQ(o.seed, 7u);
}

TEST(RunnerOptions, HelpIsAFlag) {
    for (const char* flag : {"--help", "-h"}) {
        RunnerOptions o;
        std::string error;
        ASSERT_TRUE(parseOptions({flag}, o, error));
        EXPECT_TRUE(o.help);
    }
    EXPECT_NE(desktop::helpText().find("--quit-after"), std::string::npos);
}

TEST(RunnerOptions, VersionIsAFlag) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--version"}, o, error));
    EXPECT_TRUE(o.version);
    // The same object is parsed into again and its version flag is already true, so just the
    // refusal and its text say anything here.
    EXPECT_FALSE(parseOptions({"--version=2"}, o, error));
    EXPECT_EQ(error, "option --version takes no value");
    EXPECT_NE(desktop::helpText().find("--version"), std::string::npos);
}

TEST(RunnerOptions, BadOptionsAreRefusedWithTheirName) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Several rows guard against what the C number readers accept: strtoull wraps "-1" to a huge
    // value, and strtod reads "inf" and "nan" as numbers. Twenty nines exceed 2^64 - 1 and must be
    // refused, not clamped. "--data=" has the sign but nothing after it, which counts as a missing
    // value.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"game.script"}, "unknown option 'game.script'"},
        {{"--size"}, "option --size needs a window size"},
        {{"--size", "1024"}, "not '1024'"},
        {{"--size", "1024x"}, "not '1024x'"},
        {{"--size", "0x768"}, "not '0x768'"},
        {{"--size", "-5x768"}, "not '-5x768'"},
        {{"--size", "1024x768px"}, "not '1024x768px'"},
        {{"--size", "99999x768"}, "not '99999x768'"},
        {{"--seed", "-1"}, "option --seed needs a whole number"},
        {{"--seed", "12abc"}, "not '12abc'"},
        {{"--seed", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--quit-after", "soon"}, "option --quit-after needs a number of seconds"},
        {{"--quit-after", "-1"}, "not '-1'"},
        {{"--quit-after", "inf"}, "not 'inf'"},
        {{"--quit-after", "nan"}, "not 'nan'"},
        {{"--script"}, "option --script needs a file"},
        {{"--data="}, "option --data needs a folder"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--no-sound=1"}, "option --no-sound takes no value"},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, o, error)) << c.args[0];
        // A substring search, because many rows list just the tail of the message.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(RunnerOptions, DefaultDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers getenv returned. The
    // pointers themselves are still used below, to tell an unset variable from an empty one.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/x/data/tidy-rooms");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/home/kid/.local/share/tidy-rooms");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(desktop::defaultDataDir(), "");
    // A variable that was unset at the start stays unset, as the unsetenv calls left it. The
    // checks above are EXPECT, so a failed one still reaches these lines.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
