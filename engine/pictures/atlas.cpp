#include "engine/pictures/atlas.h"

#include <algorithm>

namespace engine {

Page::Page(int width, int height)
    : Picture("page", width, height, nullptr), packer_(width, height) {}

void Page::placeReleased(const PagePlace& p) {
    packer_.release({p.x, p.y, p.width, p.height});
}

PageSize Atlas::pageFor(int w, int h, long long waitingArea) const {
    // Room to spare for what packing wastes.
    const long long wanted = waitingArea + waitingArea / 3;
    // Twice as wide, then square again: each size holds twice the one before.
    PageSize size{std::min(kSmallestPage, pageSize_), std::min(kSmallestPage, pageSize_)};
    while (size.width < w || size.height < h || 1LL * size.width * size.height < wanted) {
        if (size.height == pageSize_) break;
        if (size.width == size.height)
            size.width *= 2;
        else
            size.height = size.width;
    }
    return size;
}

Ref<Page> Atlas::place(int w, int h, int maxTexture, PackRect& at, long long waitingArea) {
    if (w > pageSize_ || h > pageSize_) {
        if (w > maxTexture || h > maxTexture) return nullptr;
        Ref<Page> own = makeRef<Page>(w, h);  // not shared: never in pages_
        own->allocate(w, h, at);
        return own;
    }
    const PageSize size = pageFor(w, h, waitingArea);
    // An empty page kept for the next screen but too small for it is made again at the size
    // needed, so that the screen's pictures share one page.
    std::erase_if(pages_, [size](const Ref<Page>& page) {
        return page->pictures() == 0 &&
               1LL * page->width() * page->height() < 1LL * size.width * size.height;
    });
    for (const Ref<Page>& page : pages_)
        if (page->allocate(w, h, at)) return page;
    pages_.push_back(makeRef<Page>(size.width, size.height));
    pages_.back()->allocate(w, h, at);
    return pages_.back();
}

Ref<Page> Atlas::addSparePage() {
    pages_.push_back(makeRef<Page>(pageSize_, pageSize_));
    return pages_.back();
}

void Atlas::dropEmptyPages() {
    const Page* kept = nullptr;
    for (const Ref<Page>& page : pages_)
        if (page->pictures() == 0 &&
            (!kept || 1LL * page->width() * page->height() > 1LL * kept->width() * kept->height()))
            kept = page.get();
    std::erase_if(pages_, [kept](const Ref<Page>& page) {
        return page->pictures() == 0 && page.get() != kept;
    });
}

}  // namespace engine
