// Pages are as large as the pictures waiting for them need: a new page fits what waits
// (with room for packing's waste), never below the smallest side nor above the largest, and an
// empty page kept from an earlier screen is made again when the next screen needs more.
#include "engine/pictures/atlas.h"

#include <gtest/gtest.h>

using engine::Atlas;
using engine::PackRect;
using engine::Page;
using engine::Ref;

namespace {

TEST(Atlas, ANewPageIsSizedForWhatWaitsWithinItsBounds) {
    const Atlas atlas(4096);
    constexpr int kSmall = Atlas::kSmallestPage;
    struct Case {
        int w, h;
        long long waiting;
        int width, height;
    } cases[] = {
        {10, 10, 0, kSmall, kSmall},             // a lone small picture
        {10, 10, 700LL * 700, 1024, 1024},       // fits the smallest with slack to spare
        {10, 10, 1000LL * 1000, 2048, 1024},     // no slack left at 1024 x 1024
        {10, 10, 1389440, 2048, 1024},           // the title's pictures
        {10, 10, 1300LL * 1300, 2048, 2048},     // more than 2048 x 1024 holds
        {10, 10, 3000LL * 3000, 4096, 4096},     // more than 4096 x 2048 holds
        {10, 10, 9000LL * 9000, 4096, 4096},     // never above the largest side
        {1500, 20, 1500 * 20, 2048, 1024},       // a wide picture fits its page
        {20, 1500, 20 * 1500, 2048, 2048},       // a tall one too
        {3000, 3000, 3000LL * 3000, 4096, 4096}  // and one near the largest
    };
    for (const Case& c : cases) {
        const engine::PageSize size = atlas.pageFor(c.w, c.h, c.waiting);
        EXPECT_EQ(size.width, c.width) << c.w << "x" << c.h << " " << c.waiting;
        EXPECT_EQ(size.height, c.height) << c.w << "x" << c.h << " " << c.waiting;
    }
    const engine::PageSize limited = Atlas(512).pageFor(10, 10, 9000LL * 9000);
    EXPECT_EQ(limited.width, 512) << "the GPU's limit below the smallest";
    EXPECT_EQ(limited.height, 512);
}

TEST(Atlas, PicturesShareAPageUntilItIsFullAndAnEmptyPageTooSmallIsRemade) {
    Atlas atlas(4096);
    PackRect at;
    Ref<Page> first = atlas.place(500, 500, 4096, at, 4 * 500 * 500);
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.pages().size(), 1u);
    EXPECT_EQ(first->width(), 2048);
    EXPECT_EQ(first->height(), 1024);
    for (int i = 3; i >= 1; --i) {
        EXPECT_EQ(atlas.place(500, 500, 4096, at, i * 500 * 500), first);
        EXPECT_EQ(atlas.pages().size(), 1u);
    }
    Ref<Page> second = atlas.place(1600, 1600, 4096, at, 1600 * 1600);
    EXPECT_NE(second, first) << "no room beside the four";
    EXPECT_EQ(second->width(), 2048);
    EXPECT_EQ(second->height(), 2048);
    EXPECT_EQ(atlas.pages().size(), 2u);

    // Emptied, one page is kept; a screen needing more gets one page of its size instead.
    Atlas kept(4096);
    Ref<Page> small = kept.place(100, 100, 4096, at, 100 * 100);
    small->placeReleased({at.x, at.y, 100, 100});
    kept.dropEmptyPages();
    ASSERT_EQ(kept.pages().size(), 1u);
    Ref<Page> big = kept.place(100, 100, 4096, at, 1400LL * 1400);
    EXPECT_NE(big, small);
    EXPECT_EQ(big->width(), 2048);
    EXPECT_EQ(big->height(), 2048);
    EXPECT_EQ(kept.pages().size(), 1u) << "the small empty page is gone";
}

TEST(Atlas, TheSparePageOfTheLargestSizeIsTheEmptyPageKept) {
    Atlas atlas(4096);
    PackRect at;
    Ref<Page> title = atlas.place(100, 100, 4096, at, 100 * 100);
    const PackRect titlePlace = at;
    Ref<Page> spare = atlas.addSparePage();
    EXPECT_EQ(spare->width(), 4096);
    EXPECT_EQ(spare->height(), 4096);
    // The next screen's pictures go where there is room, and no page is made for them.
    Ref<Page> next = atlas.place(3000, 3000, 4096, at, 3000LL * 3000);
    EXPECT_EQ(next, spare);
    EXPECT_EQ(atlas.pages().size(), 2u);
    next->placeReleased({at.x, at.y, 3000, 3000});
    title->placeReleased({titlePlace.x, titlePlace.y, 100, 100});
    atlas.dropEmptyPages();
    ASSERT_EQ(atlas.pages().size(), 1u);
    EXPECT_EQ(atlas.pages()[0], spare) << "the largest empty page stays, the small one goes";
}

}  // namespace
