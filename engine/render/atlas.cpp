#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

AtlasPage::AtlasPage(int width, int height)
    : Texture("atlas page", width, height, nullptr), packer_(std::max(width, height)) {}

void AtlasPage::regionReleased(const TextureRegion& r) {
    packer_.release({r.x, r.y, r.width, r.height});
}

int Atlas::sideFor(int w, int h, long long waitingArea) const {
    // Room to spare for what packing wastes.
    const long long wanted = waitingArea + waitingArea / 3;
    int side = std::min(kSmallestPage, pageSize_);
    while (side < pageSize_ && (side < w || side < h || 1LL * side * side < wanted)) side *= 2;
    return std::min(side, pageSize_);
}

Ref<AtlasPage> Atlas::place(int w, int h, int maxTexture, PackRect& at, bool& newPage,
                            long long waitingArea) {
    newPage = false;
    if (w > pageSize_ || h > pageSize_) {
        if (w > maxTexture || h > maxTexture) return nullptr;
        Ref<AtlasPage> own = makeRef<AtlasPage>(w, h);  // not shared: never in pages_
        own->allocate(w, h, at);
        newPage = true;
        return own;
    }
    const int side = sideFor(w, h, waitingArea);
    // An empty page kept for the next screen but too small for it is made again at the size
    // needed, so that the screen's pictures share one page.
    std::erase_if(pages_, [side](const Ref<AtlasPage>& page) {
        return page->pictures() == 0 && page->width() < side;
    });
    for (const Ref<AtlasPage>& page : pages_)
        if (page->allocate(w, h, at)) return page;
    pages_.push_back(makeRef<AtlasPage>(side, side));
    pages_.back()->allocate(w, h, at);
    newPage = true;
    return pages_.back();
}

void Atlas::dropEmptyPages() {
    bool keptOne = false;
    std::erase_if(pages_, [&keptOne](const Ref<AtlasPage>& page) {
        if (page->pictures() > 0) return false;
        if (!keptOne) return !(keptOne = true);
        return true;
    });
}

}  // namespace engine
