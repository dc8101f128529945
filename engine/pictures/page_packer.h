// Places rectangles on a page and takes them back: free space is a list of rectangles,
// a new one goes into the free rectangle it fits best and the rest is split off, and a returned
// one is merged with its free neighbours, so a screen that comes back finds its old places.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct PackRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class PagePacker {
public:
    explicit PagePacker(int size) : PagePacker(size, size) {}
    PagePacker(int width, int height);
    // False when no free rectangle can hold width x height.
    bool allocate(int width, int height, PackRect& out);
    void release(const PackRect& rect);
    int width() const { return width_; }
    int height() const { return height_; }
    int used() const { return used_; }  // rectangles handed out and not returned
    const std::vector<PackRect>& freeRects() const { return free_; }

private:
    void mergeFree();

    int width_, height_;
    int used_ = 0;
    static constexpr std::size_t kFreeRoom = 512;
    std::vector<PackRect> free_;
};

}  // namespace engine
