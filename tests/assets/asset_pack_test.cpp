// The pack holds every file the game loads, every picture decodes, and the sizes the game's
// hit tests rely on hold (one pixel is one design point).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "asset_pack.h"

namespace {

using asset_pack::loadPicture;
using asset_pack::manifest;
using asset_pack::manifestWithSuffix;

// These pictures must not have a single pixel of alpha 0, while any other .png in the manifest
// must have at least one. A new picture that is opaque throughout has to be added here.
const std::set<std::string> kBackgrounds = {
    "MS_background.png", "Levelbg.png",    "Kids_bg.png",    "B_bg.png",    "L_Background.png",
    "Gardenbg.png",      "Kitchen_bg.png", "Bathroombg.png", "BgToilet.png"};

class PackEnvironment : public ::testing::Environment {
public:
    void SetUp() override { IMG_Init(IMG_INIT_PNG); }
    void TearDown() override { IMG_Quit(); }
};
// Registering in a static initialiser puts the environment in place before the tests run.
// GoogleTest takes ownership of the object and deletes it, so nothing here may free it; the
// variable exists only to make the call happen.
[[maybe_unused]] const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new PackEnvironment);

TEST(Manifest, ListsEveryKindOfFile) {
    // The .png count is a lower bound, but the two below are exact and must change with the
    // manifest. An unreadable manifest gives an empty list, which fails here, whereas the tests
    // that loop over the names would pass without checking anything.
    EXPECT_GE(manifestWithSuffix(".png").size(), 180u);
    EXPECT_EQ(manifestWithSuffix(".plist").size(), 5u);
    EXPECT_EQ(manifestWithSuffix(".mp3").size(), 15u);
}

TEST(Manifest, EveryListedFileIsInThePack) {
    // This goes one way only: a file that is in the folder but not in the manifest goes unnoticed.
    for (const auto& name : manifest()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(asset_pack::path(name))) << name;
    }
}

TEST(Pictures, EveryPictureDecodes) {
    for (const auto& name : manifestWithSuffix(".png")) {
        auto s = loadPicture(name);
        // ASSERT leaves the test at the first picture that fails, which keeps the line below from
        // dereferencing null.
        ASSERT_TRUE(s) << name << ": " << IMG_GetError();
        EXPECT_GT(s->w, 0) << name;
    }
}

TEST(Pictures, BackgroundsAreOpaqueAndEverythingElseHasTransparency) {
    for (const auto& name : manifestWithSuffix(".png")) {
        auto s = loadPicture(name);
        ASSERT_TRUE(s) << name;
        // Only alpha 0 counts as transparent. A background with soft pixels of alpha 1 to 254
        // still passes, and another picture with nothing but such pixels fails.
        if (kBackgrounds.count(name)) {
            EXPECT_FALSE(asset_pack::hasTransparentPixel(s.get())) << name;
        } else {
            EXPECT_TRUE(asset_pack::hasTransparentPixel(s.get())) << name;
        }
    }
}

TEST(Pictures, LevelOverlayIsMostlyClear) {
    auto s = loadPicture("Level_BackHome.png");
    ASSERT_TRUE(s);
    long clear = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) clear += asset_pack::alphaAt(s.get(), x, y) == 0;
    // The cast avoids an integer division, which would give 0 for any picture that is not wholly
    // clear. At 1024x768 there are 786432 pixels, so more than 589824 of them must be clear.
    EXPECT_GT(static_cast<double>(clear) / (s->w * s->h), 0.75);
}

// A family of pictures "pattern % n" for n in [first, last], each within a size range.
struct SizeCase {
    // Used as a printf format with one int argument. A name without %d ignores the number, so such
    // a case uses 0, 0 to make the loop run once.
    const char* pattern;
    int first, last;
    // Both ends are allowed, so an equal minimum and maximum demand that exact size.
    int minW, maxW, minH, maxH;
};

class PictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, WithinRange) {
    const SizeCase& c = GetParam();
    for (int n = c.first; n <= c.last; ++n) {
        // The longest name must fit in 63 characters plus the terminator; snprintf would cut a
        // longer one short and the load would then fail.
        char name[64];
        std::snprintf(name, sizeof name, c.pattern, n);
        auto s = loadPicture(name);
        // A missing number ends the test for this family only, since each SizeCase runs as a test
        // of its own.
        ASSERT_TRUE(s) << name;
        EXPECT_GE(s->w, c.minW) << name;
        EXPECT_LE(s->w, c.maxW) << name;
        EXPECT_GE(s->h, c.minH) << name;
        EXPECT_LE(s->h, c.maxH) << name;
    }
}

// For example, "Garden_Kabat%d_1.png" with 1, 2 checks Garden_Kabat1_1.png and
// Garden_Kabat2_1.png, each 220 to 300 wide and 100 to 170 high. Numbers beyond the last one are
// not looked at, so a longer family needs its range raised here.
INSTANTIATE_TEST_SUITE_P(
    Pack, PictureSize,
    ::testing::Values(
        // Backgrounds fill the 1024x768 design canvas exactly.
        SizeCase{"MS_background.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Levelbg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Kids_bg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"B_bg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"L_Background.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Gardenbg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Kitchen_bg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Bathroombg.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"BgToilet.png", 0, 0, 1024, 1024, 768, 768},
        SizeCase{"Level_BackHome.png", 0, 0, 1024, 1024, 768, 768},
        // Trash and objects: big enough for a finger, small enough to fit their places.
        SizeCase{"Kids_DustbinItems%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Bed_DustbinItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Garden_DustbinDust%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"K_DustbinItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Bath_DustbinItems%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Kids_FixItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Bed_BoxItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"L_BoxItem%d.png", 1, 13, 50, 140, 50, 140},
        SizeCase{"Garden_BoxItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Kitchen_FixItem%d.png", 1, 10, 50, 140, 50, 140},
        SizeCase{"Bathroom_FixItem%d.png", 1, 10, 50, 140, 50, 140},
        // Dirt patches and the spider.
        SizeCase{"Bath_WhiteDust%d.png", 1, 4, 60, 140, 60, 140},
        SizeCase{"Bath_WallDust%d.png", 1, 4, 60, 140, 60, 140},
        SizeCase{"Bath_FloorDust%d.png", 1, 12, 60, 140, 60, 140},
        SizeCase{"Kids_FloorDust%d.png", 1, 7, 60, 140, 60, 140},
        SizeCase{"K_Spider.png", 0, 0, 80, 100, 80, 100},
        // Buttons: at least 80 points for children's fingers; the three at the bottom of the
        // main screen stand 100 points apart.
        SizeCase{"more-appss.png", 0, 0, 80, 95, 80, 95},
        SizeCase{"share.png", 0, 0, 80, 95, 80, 95}, SizeCase{"Sound-On.png", 0, 0, 80, 95, 80, 95},
        SizeCase{"Sound-OFF.png", 0, 0, 80, 95, 80, 95},
        SizeCase{"setting_Menu.png", 0, 0, 80, 95, 80, 95},
        SizeCase{"video ads.png", 0, 0, 80, 95, 80, 95},
        SizeCase{"setting_next.png", 0, 0, 80, 110, 80, 110},
        SizeCase{"home.png", 0, 0, 80, 110, 80, 110},
        SizeCase{"MS_play-button.png", 0, 0, 160, 240, 160, 240},
        SizeCase{"MS_rays.png", 0, 0, 300, 500, 300, 500},
        SizeCase{"MS_title.png", 0, 0, 600, 760, 160, 260},
        SizeCase{"Indication1.png", 0, 0, 100, 140, 100, 140},
        // The panel's soap tool, the flower beds, the level tiles and their name plates.
        SizeCase{"B_PanelItem4.png", 0, 0, 70, 110, 50, 90},
        SizeCase{"Garden_Kabat%d_1.png", 1, 2, 220, 300, 100, 170},
        SizeCase{"Garden_Kabat%d_2.png", 1, 2, 220, 300, 100, 170},
        SizeCase{"Level%d.png", 1, 7, 200, 260, 150, 220},
        SizeCase{"LevelName%d.png", 1, 7, 150, 240, 40, 80}));

}  // namespace
