// The shared pages pictures are drawn from: a picture is given a place on the first page with
// room for it, a new page is opened when none has, and a picture too large for a page gets a
// page of its own size. A page is a picture of pictures, drawn from one GPU texture, so draw
// batches are keyed by page. A new page is only as large as the pictures waiting for a place
// need (making a page the largest size costs the GPU driver tens of milliseconds, most of the
// start-up when it is the first frame's).
#pragma once

#include <vector>

#include "engine/pictures/page_packer.h"
#include "engine/pictures/picture.h"

namespace engine {

class Page : public Picture {
public:
    Page(int width, int height);
    bool allocate(int w, int h, PackRect& out) { return packer_.allocate(w, h, out); }
    void placeReleased(const PagePlace& p) override;
    int pictures() const { return packer_.used(); }

private:
    PagePacker packer_;
};

struct PageSize {
    int width = 0, height = 0;
};

class Atlas {
public:
    // Shared pages are never smaller than this square: a few late pictures do not scatter over
    // many small pages.
    static constexpr int kSmallestPage = 1024;
    // pageSize: the largest side of a shared page (at most the GPU's largest texture).
    explicit Atlas(int pageSize) : pageSize_(pageSize) {}
    int pageSize() const { return pageSize_; }

    // A place for a picture of w x h pixels, its frame included. Null when the picture is
    // larger than the GPU allows.
    // waitingArea: the pixels of this picture and of those still to be placed after it (frames
    // included), what a new page is sized for.
    Ref<Page> place(int w, int h, int maxTexture, PackRect& at, long long waitingArea = 0);
    // The size of a new shared page for pictures of waitingArea pixels, the largest w x h.
    PageSize pageFor(int w, int h, long long waitingArea) const;
    // An empty shared page of the largest size, for the screens to come.
    Ref<Page> addSparePage();
    // Lets go of empty pages except the largest, kept for the next screen.
    void dropEmptyPages();
    const std::vector<Ref<Page>>& pages() const { return pages_; }

private:
    int pageSize_;
    std::vector<Ref<Page>> pages_;
};

}  // namespace engine
