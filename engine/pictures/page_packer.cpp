#include "engine/pictures/page_packer.h"

#include <algorithm>
#include <climits>

namespace engine {

PagePacker::PagePacker(int width, int height) : width_(width), height_(height) {
    // Splits and releases add pieces one at a time; room for many, so that placing or
    // releasing a picture in play does not grow the list.
    free_.reserve(kFreeRoom);
    free_.push_back({0, 0, width, height});
}

bool PagePacker::allocate(int w, int h, PackRect& out) {
    if (w <= 0 || h <= 0) return false;
    int best = -1, bestWaste = INT_MAX;
    for (int i = 0; i < static_cast<int>(free_.size()); ++i) {
        const PackRect& f = free_[i];
        if (f.width < w || f.height < h) continue;
        const int waste = std::min(f.width - w, f.height - h);  // best short side fit
        if (waste < bestWaste) best = i, bestWaste = waste;
    }
    if (best < 0) return false;
    const PackRect f = free_[best];
    free_.erase(free_.begin() + best);
    out = {f.x, f.y, w, h};
    // Split along the shorter leftover, so the larger free piece stays whole.
    const int right = f.width - w, below = f.height - h;
    if (right < below) {
        if (right > 0) free_.push_back({f.x + w, f.y, right, h});
        if (below > 0) free_.push_back({f.x, f.y + h, f.width, below});
    } else {
        if (right > 0) free_.push_back({f.x + w, f.y, right, f.height});
        if (below > 0) free_.push_back({f.x, f.y + h, w, below});
    }
    ++used_;
    return true;
}

void PagePacker::release(const PackRect& rect) {
    if (used_ == 0) return;
    if (--used_ == 0) {
        free_.assign(1, {0, 0, width_, height_});  // empty again: no fragments left
        return;
    }
    free_.push_back(rect);
    mergeFree();
}

// Joins free rectangles that share a whole edge until none do.
void PagePacker::mergeFree() {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < free_.size() && !merged; ++i)
            for (size_t j = i + 1; j < free_.size() && !merged; ++j) {
                PackRect& a = free_[i];
                const PackRect& b = free_[j];
                if (a.x == b.x && a.width == b.width &&
                    (a.y + a.height == b.y || b.y + b.height == a.y)) {
                    a.y = std::min(a.y, b.y);
                    a.height += b.height;
                    merged = true;
                } else if (a.y == b.y && a.height == b.height &&
                           (a.x + a.width == b.x || b.x + b.width == a.x)) {
                    a.x = std::min(a.x, b.x);
                    a.width += b.width;
                    merged = true;
                }
                if (merged) free_.erase(free_.begin() + static_cast<long>(j));
            }
    }
}

}  // namespace engine
