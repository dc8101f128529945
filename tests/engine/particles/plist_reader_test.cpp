// The property-list reader: the values particle files use, and clear refusals of broken input.
#include "engine/particles/plist_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace engine;

namespace {

// Wraps a body in the smallest complete document, so that a case states only the keys and values
// it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// Hands over the length with the pointer; the reason for a refusal comes back in error.
bool read(const std::string& text, PlistDict& out, std::string& error) {
    return readPlist(text.data(), text.size(), out, error);
}

TEST(PlistReaderTest, ReadsEveryKindOfValue) {
    PlistDict d;
    std::string error;
    ASSERT_TRUE(read(plist("<key>r</key><real>-2.5</real>"
                           "<!-- editors leave comments -->"
                           "<key>i</key><integer> 40 </integer>"
                           "<key>s</key><string>soft.png</string>"
                           "<key>t</key><true/><key>f</key><false/>"
                           "<key>e</key><real>1e3</real>"),
                     d, error))
        << error;
    // Six keys: the comment between them must not count as an entry or part a key from its value.
    EXPECT_EQ(d.size(), 6u);
    EXPECT_DOUBLE_EQ(d["r"].number, -2.5);
    // Spaces around the digits are allowed, and integers land in the same double field as reals.
    EXPECT_DOUBLE_EQ(d["i"].number, 40);
    EXPECT_EQ(d["s"].kind, PlistValue::Kind::String);
    EXPECT_EQ(d["s"].text, "soft.png");
    EXPECT_TRUE(d["t"].flag);
    EXPECT_EQ(d["f"].kind, PlistValue::Kind::Boolean);
    EXPECT_FALSE(d["f"].flag);
    EXPECT_DOUBLE_EQ(d["e"].number, 1000);
}

// The numbers editors write, read to the same double by every compiler the game is built with.
TEST(PlistReaderTest, ReadsEveryWayOfWritingANumber) {
    const std::pair<const char*, double> cases[] = {
        {"+1.5", 1.5}, {".5", 0.5}, {"5.", 5},    {"-0.25", -0.25}, {"2E-2", 0.02},
        {"1e+2", 100}, {"007", 7},  {"0.1", 0.1}, {"-0", 0},        {"123456.789", 123456.789},
    };
    for (const auto& [text, expected] : cases) {
        PlistDict d;
        std::string error;
        ASSERT_TRUE(read(plist(std::string("<key>a</key><real>") + text + "</real>"), d, error))
            << text << ": " << error;
        // Plain equality, so 0.1 has to be the very double the compiler makes of it. The sign of
        // "-0" goes unchecked, as -0.0 equals 0.
        EXPECT_EQ(d["a"].number, expected) << text;  // exact: correctly rounded
    }
}

TEST(PlistReaderTest, RefusesBrokenInputWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // part of the error
    };
    // The 60 characters kept for "cut short" end just after </key>, leaving <dict> and <plist>
    // open. 1e300 would fit in a double, so the reader's own range is narrower than the type's.
    // Infinities and NaN written as words count as out of range, not as bad spelling.
    const Case cases[] = {
        {"not XML", "this is not a plist", "not well-formed"},
        {"another root", "<array><real>1</real></array>", "no <dict>"},
        {"cut short", plist("<key>a</key><real>1</real>").substr(0, 60), "not well-formed"},
        {"value missing at the end", plist("<key>a</key>"), "\"a\" has no value"},
        {"value missing between keys", plist("<key>a</key><key>b</key><real>1</real>"),
         "\"a\" has no value"},
        {"value without a key", plist("<real>1</real>"), "without a <key>"},
        {"not a number", plist("<key>a</key><real>fast</real>"), "not a number"},
        {"empty number", plist("<key>a</key><integer></integer>"), "not a number"},
        {"trailing junk", plist("<key>a</key><real>1.5x</real>"), "not a number"},
        {"huge number", plist("<key>a</key><real>1e300</real>"), "out of range"},
        {"beyond double", plist("<key>a</key><real>1e999</real>"), "out of range"},
        {"infinity", plist("<key>a</key><real>inf</real>"), "out of range"},
        {"minus infinity", plist("<key>a</key><real>-Infinity</real>"), "out of range"},
        {"not-a-number", plist("<key>a</key><real>NaN</real>"), "out of range"},
        {"too small for a double", plist("<key>a</key><real>1e-400</real>"), "out of range"},
        {"hexadecimal", plist("<key>a</key><real>0x10</real>"), "not a number"},
        {"exponent without digits", plist("<key>a</key><real>1e</real>"), "not a number"},
        {"sign without digits", plist("<key>a</key><real>1e+</real>"), "not a number"},
        {"point alone", plist("<key>a</key><real>.</real>"), "not a number"},
        {"two signs", plist("<key>a</key><real>--1</real>"), "not a number"},
        {"space inside", plist("<key>a</key><real>1 5</real>"), "not a number"},
        {"fractional integer", plist("<key>a</key><integer>2.5</integer>"), "not an integer"},
        {"nested dict", plist("<key>a</key><dict><key>b</key><real>1</real></dict>"),
         "<dict> values are not supported"},
        {"array", plist("<key>a</key><array/>"), "<array> values are not supported"},
    };
    for (const Case& c : cases) {
        // A new dictionary and error for each case, so that a reason left over from the last one
        // cannot satisfy the search below.
        PlistDict d;
        std::string error;
        EXPECT_FALSE(read(c.text, d, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(PlistReaderTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "<dict>";
    // Every tag is closed, so the refusal cannot be put down to a document cut short; the depth
    // itself must be survived.
    for (int i = 0; i < 200000; ++i) deep += "</dict>";
    PlistDict d;
    std::string error;
    EXPECT_FALSE(read(plist("<key>a</key>" + deep), d, error));
    // The error still names the key that held the nested value, which is what someone mending the
    // file needs.
    EXPECT_NE(error.find("\"a\""), std::string::npos) << error;
}

TEST(PlistReaderTest, MissingFileIsAnError) {
    PlistDict d;
    std::string error;
    EXPECT_FALSE(readPlistFile("/no/such/file.plist", d, error));
    // The text leaves out the path, so a caller that logs it has to add the file's name.
    EXPECT_EQ(error, "cannot open the file");
}

}  // namespace
