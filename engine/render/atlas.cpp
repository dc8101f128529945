#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

AtlasPage::AtlasPage(int width, int height)
    : Texture("atlas page", width, height, nullptr), packer_(std::max(width, height)) {}

void AtlasPage::regionReleased(const TextureRegion& r) {
    packer_.release({r.x, r.y, r.width, r.height});
}

Ref<AtlasPage> Atlas::place(int w, int h, int maxTexture, PackRect& at, bool& newPage) {
    newPage = false;
    if (w > pageSize_ || h > pageSize_) {
        if (w > maxTexture || h > maxTexture) return nullptr;
        Ref<AtlasPage> own = makeRef<AtlasPage>(w, h);  // not shared: never in pages_
        own->allocate(w, h, at);
        newPage = true;
        return own;
    }
    for (const Ref<AtlasPage>& page : pages_)
        if (page->allocate(w, h, at)) return page;
    pages_.push_back(makeRef<AtlasPage>(pageSize_, pageSize_));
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
