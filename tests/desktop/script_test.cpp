/*
 * Checks the script text format in both directions: parseScript turns text into ScriptCommand
 * values or a list of errors, and formatCommand turns a command back into a line that must parse
 * to the same values. loadScript adds the file system: it refuses what is not a readable regular
 * file of moderate size and reports bad lines with the file's path. A script is taken whole or not
 * at all, so one bad line leaves no commands.
 */
#include "desktop/script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using desktop::CommandKind;
using desktop::HostCallback;
using desktop::parseScript;
using desktop::ScriptCommand;

namespace {

// For text that must parse. A failure is reported but does not stop the caller, so check the size
// of the result before indexing into it.
std::vector<ScriptCommand> parseOk(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(parseScript(text, "t.script", commands, error)) << error;
    return commands;
}

TEST(Script, ReadsEveryCommandWithItsLine) {
    // Besides the commands, the text has a blank line, leading spaces, comments behind a command,
    // an exponent, one Windows line ending and a last line without a newline.
    const auto c = parseOk(
        "# a session\n"
        "wait 2.5\n"
        "\n"
        "down 10 20   # finger down\n"
        "move -5.5 1e2\n"
        "up 30 40\n"
        "cancel 1 2\n"
        "tap 512 384\n"
        "drag 1 2 3 4\n"
        "drag 1 2 3 4 7\n"
        "  key back\n"
        "shot out/frame.png\n"
        "host callScaleMyView true\n"
        "host callSetRewardedVideoClosed false\r\n"
        "background\n"
        "foreground");
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 2.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, CommandKind::Down);
    EXPECT_EQ(c[1].at, engine::Vec2(10, 20));
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].at, engine::Vec2(-5.5f, 100));
    EXPECT_EQ(c[3].kind, CommandKind::Up);
    EXPECT_EQ(c[4].kind, CommandKind::Cancel);
    EXPECT_EQ(c[5].kind, CommandKind::Tap);
    EXPECT_EQ(c[6].kind, CommandKind::Drag);
    EXPECT_EQ(c[6].to, engine::Vec2(3, 4));
    // The count used when the line gives no steps.
    EXPECT_EQ(c[6].steps, 20);
    EXPECT_EQ(c[7].steps, 7);
    EXPECT_EQ(c[8].kind, CommandKind::KeyBack);
    EXPECT_EQ(c[9].file, "out/frame.png");
    EXPECT_EQ(c[10].callback, HostCallback::ScaleMyView);
    EXPECT_TRUE(c[10].result);
    EXPECT_EQ(c[11].callback, HostCallback::SetRewardedVideoClosed);
    // This line ended in "\r\n". If the "\r" stayed in the last word, it would not be read as
    // false.
    EXPECT_FALSE(c[11].result);
    EXPECT_EQ(c[12].kind, CommandKind::Background);
    EXPECT_EQ(c[13].kind, CommandKind::Foreground);
    EXPECT_EQ(c[13].line, 16);
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    EXPECT_TRUE(parseOk("").empty());
    EXPECT_TRUE(parseOk("# nothing\n\n   \n#tap 1 2\n").empty());
}

TEST(Script, BadLinesAreRefusedWithFileLineAndReason) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Some rows are numbers to a C parser and must still be refused: nan, inf, and finite values
    // out of range. The long value in the "up" row fits a double but is about 5.2e42, beyond the
    // largest float of about 3.4e38. -2e6 fits a float and is refused all the same. "2O" ends in a
    // letter, and "1,5" has a decimal comma.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"Tap 1 2", "unknown command 'Tap'"},
        {"wait", "missing argument: wait S"},
        {"wait soon", "'soon' is not a number: wait S"},
        {"wait -1", "a wait cannot be negative"},
        {"wait 1 2", "too many arguments: wait S"},
        {"wait nan", "'nan' is not a number"},
        {"tap 10", "missing argument: tap X Y"},
        {"tap 10 2O", "'2O' is not a number: tap X Y"},
        {"down 1,5 2", "'1,5' is not a number"},
        {"move inf 0", "'inf' is not a number"},
        {"up 505 5199999999999999999999999999999999999999999.5",
         "'5199999999999999999999999999999999999999999.5' is far outside the canvas: up X Y"},
        {"drag 1 2 -2e6 4", "'-2e6' is far outside the canvas"},
        {"wait 1e300", "a wait cannot be longer than a day"},
        {"drag 1 2 3", "missing argument: drag X1 Y1 X2 Y2 [STEPS]"},
        {"drag 1 2 3 4 0", "'0' is not a whole number of steps"},
        {"drag 1 2 3 4 2.5", "'2.5' is not a whole number of steps"},
        {"drag 1 2 3 4 5 6", "too many arguments"},
        {"key home", "unknown key 'home' (only back)"},
        {"key", "missing argument: key back"},
        {"shot", "missing argument: shot FILE"},
        {"host callScaleMyView", "missing argument"},
        {"host callScaleMyView yes", "'yes' is not true or false"},
        {"host openURL true", "unknown host callback 'openURL'"},
        {"background now", "too many arguments: background"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        const std::string text = std::string("wait 1\n# comment\n") + c.line + "\ntap 1 2\n";
        EXPECT_FALSE(parseScript(text, "play.script", commands, error)) << c.line;
        // rfind with position 0 tests whether the text starts with this prefix.
        EXPECT_EQ(error.rfind("play.script:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(commands.empty()) << "a refused script must run nothing";
    }
}

TEST(Script, EveryBadLineIsReported) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_FALSE(parseScript("tap 1 2\nfly\nwait x\ntap 3 4\n", "s", commands, error));
    // Compared in full: one line for each bad line, in script order, with no newline after the
    // last.
    EXPECT_EQ(error,
              "s:2: unknown command 'fly'\n"
              "s:3: 'x' is not a number: wait S");
}

TEST(Script, FormattedCommandsParseBackToThemselves) {
    const auto original = parseOk(
        "wait 0.016667\nwait 90\ndown 0.5 767.25\nmove 1023.999 0\nup -3 4\ncancel 5 6\n"
        "tap 7 8\ndrag 1 2 3 4 9\nkey back\nshot a.png\nhost callSetRewardedVideoClosed true\n"
        "host callScaleMyView false\nbackground\nforeground\n");
    std::string text;
    for (const auto& c : original) text += desktop::formatCommand(c) + "\n";
    const auto again = parseOk(text);
    ASSERT_EQ(again.size(), original.size());
    // All these fields are compared whatever the kind, so fields a command does not use must come
    // back with the same defaults.
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(again[i].kind, original[i].kind) << text;
        EXPECT_DOUBLE_EQ(again[i].seconds, original[i].seconds);
        EXPECT_EQ(again[i].at, original[i].at) << desktop::formatCommand(original[i]);
        EXPECT_EQ(again[i].to, original[i].to);
        EXPECT_EQ(again[i].steps, original[i].steps);
        EXPECT_EQ(again[i].file, original[i].file);
        EXPECT_EQ(again[i].callback, original[i].callback);
        EXPECT_EQ(again[i].result, original[i].result);
    }
    // Whole numbers are written without decimals.
    EXPECT_EQ(desktop::formatCommand(original[1]), "wait 90");
    EXPECT_EQ(desktop::formatCommand(original[2]), "down 0.5 767.25");
}

TEST(Script, RecordedPointsReadBackAsTheSameFloats) {
    // Window pixels turned into canvas points at odd window sizes give any float at all.
    const float values[] = {
        1.0f / 3, 2.0f / 3 * 1024 / 1023, 1023.99994f, 0.0625f, 1e-3f, 767.25f, -0.1f, 7.0000005f};
    for (float v : values) {
        ScriptCommand c;
        c.kind = CommandKind::Down;
        c.at = {v, 1024 - v};
        const auto again = parseOk(desktop::formatCommand(c));
        ASSERT_EQ(again.size(), 1u);
        // Exact equality on purpose: a replayed point must be the very float that was recorded.
        EXPECT_EQ(again[0].at, c.at) << desktop::formatCommand(c);
    }
}

TEST(Script, AFileThatCannotBeReadIsAnError) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(desktop::loadScript("/nonexistent/none.script", commands, error));
    EXPECT_EQ(error, "/nonexistent/none.script: cannot read the script");

    const auto path = std::filesystem::temp_directory_path() / "tidy-script-test.script";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // loadScript opens it.
    std::ofstream(path) << "tap 1 2\nkey menu\n";
    EXPECT_FALSE(desktop::loadScript(path.string(), commands, error));
    // error still holds the text of the first failure, so this also shows that a new call replaces
    // it and does not append.
    EXPECT_EQ(error, path.string() + ":2: unknown key 'menu' (only back)");
    std::filesystem::remove(path);
}

// Only a regular file of a script's size is read: a folder, a device or a pipe is refused at
// once (never read for ever, never waited on), and so is a file too large to be a script.
TEST(Script, OnlyARegularFileOfBoundedSizeIsRead) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("tidy-script-kinds-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left; mkfifo fails if the name
    // already exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path pipe = dir / "pipe.script", large = dir / "large.script";
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would wait
    // without end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::ofstream(large) << "wait 1\n";
    // One byte over the limit, to test the edge itself.
    fs::resize_file(large, desktop::kLargestScript + 1);  // sparse: costs no disk
    const std::pair<std::string, std::string> cases[] = {
        {dir.string(), "a folder, not a regular file"},
        {"/dev/zero", "a device, not a regular file"},
        {pipe.string(), "a pipe, not a regular file"},
        {large.string(), "larger than 16 MB"},
    };
    ::alarm(20);  // a reader that waits on the pipe fails the test instead of hanging it
    // The checks in this loop are EXPECT because an early return would leave the alarm running,
    // and its signal ends the whole test process by default. It would also leave the folder on
    // disk.
    for (const auto& [path, reason] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(desktop::loadScript(path, commands, error)) << path;
        EXPECT_EQ(error, path + ": cannot read the script: " + reason);
        EXPECT_TRUE(commands.empty());
    }
    ::alarm(0);
    fs::remove_all(dir);
}

}  // namespace
