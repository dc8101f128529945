// The atlas packer: places never overlap and stay on the page, returned places are found again,
// and an emptied page is whole again.
#include "engine/pictures/page_packer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::PackRect;
using engine::PagePacker;

namespace {

bool overlap(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

void expectDisjointOnPage(const std::vector<PackRect>& rects, int size) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const PackRect& r = rects[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= size && r.y + r.height <= size)
            << "rect " << i << " leaves the page";
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(overlap(r, rects[j])) << "rects " << i << " and " << j << " overlap";
    }
}

TEST(PagePacker, MixedSizesFillThePageWithoutOverlapUntilFull) {
    PagePacker packer(256);
    std::vector<PackRect> placed;
    const int sizes[][2] = {{100, 60}, {30, 30}, {256, 10}, {70, 120}, {5, 5}, {64, 64}, {1, 200}};
    for (int round = 0; round < 20; ++round)
        for (const auto& s : sizes) {
            PackRect r;
            if (packer.allocate(s[0], s[1], r)) {
                EXPECT_EQ(r.width, s[0]);
                EXPECT_EQ(r.height, s[1]);
                placed.push_back(r);
            }
        }
    expectDisjointOnPage(placed, 256);
    EXPECT_EQ(packer.used(), static_cast<int>(placed.size()));
    PackRect r;
    EXPECT_FALSE(packer.allocate(257, 1, r)) << "wider than the page";
    EXPECT_FALSE(packer.allocate(0, 4, r)) << "empty";
}

TEST(PagePacker, AReturnedPlaceIsFoundAgainAndAnEmptyPageIsWhole) {
    PagePacker packer(128);
    std::vector<PackRect> placed(4);
    for (PackRect& r : placed) ASSERT_TRUE(packer.allocate(64, 64, r));
    PackRect none;
    EXPECT_FALSE(packer.allocate(64, 64, none)) << "four quarters fill the page";
    // A screen that comes back with the same picture finds the place it left.
    packer.release(placed[2]);
    PackRect again;
    ASSERT_TRUE(packer.allocate(64, 64, again));
    EXPECT_EQ(again.x, placed[2].x);
    EXPECT_EQ(again.y, placed[2].y);
    // Two neighbours returned make room for one picture twice their size.
    packer.release(placed[0]);
    packer.release(placed[1]);
    PackRect wide;
    EXPECT_TRUE(packer.allocate(128, 64, wide) || packer.allocate(64, 128, wide));
    packer.release(wide);
    packer.release(again);
    packer.release(placed[3]);
    EXPECT_EQ(packer.used(), 0);
    PackRect whole;
    EXPECT_TRUE(packer.allocate(128, 128, whole)) << "an emptied page is one free rectangle";
}

}  // namespace
