// Shared helpers for the asset pack tests: the committed manifest, picture loading and boxes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

namespace asset_pack {

std::string path(const std::string& name);

// Every file name the game loads, from assets/manifest.txt (comments and blank lines dropped).
std::vector<std::string> manifest();
std::vector<std::string> manifestWithSuffix(const std::string& suffix);

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture converted to RGBA8888, or null when it does not decode.
Surface loadPicture(const std::string& name);
Uint8 alphaAt(const SDL_Surface* s, int x, int y);
bool hasTransparentPixel(const SDL_Surface* s);

// An axis-aligned box in design points, origin bottom left.
struct Box {
    float x0, y0, x1, y1;
    static Box anchored(float x, float y, int w, int h, float ax, float ay) {
        return {x - ax * w, y - ay * h, x + (1 - ax) * w, y + (1 - ay) * h};
    }
    bool intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float overlapArea(const Box& o) const;
    float area() const { return (x1 - x0) * (y1 - y0); }
};

}  // namespace asset_pack
