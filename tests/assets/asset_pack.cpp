/*
 * Finds the pack's files under TIDY_ASSET_DIR and reads their names and pixels for the tests. The
 * manifest is read afresh on each call, and path() turns a listed name into the full path that
 * loadPicture() opens. The pixel readers step four bytes per pixel, so they need a surface that
 * loadPicture() has converted.
 */
#include "asset_pack.h"

#include <algorithm>
#include <fstream>

namespace asset_pack {

std::string path(const std::string& name) {
    return std::string(TIDY_ASSET_DIR) + "/" + name;
}

std::vector<std::string> manifest() {
    std::ifstream in(path("manifest.txt"));
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        names.push_back(line);
    }
    return names;
}

std::vector<std::string> manifestWithSuffix(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& n : manifest()) {
        if (n.size() >= suffix.size() &&
            n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(n);
        }
    }
    return out;
}

Surface loadPicture(const std::string& name) {
    Surface raw(IMG_Load(path(name).c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than w * 4 because of padding.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];  // RGBA32 is R, G, B, A in memory order
}

bool hasTransparentPixel(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (alphaAt(s, x, y) == 0) return true;
        }
    }
    return false;
}

float Box::overlapArea(const Box& o) const {
    float w = std::min(x1, o.x1) - std::max(x0, o.x0);
    float h = std::min(y1, o.y1) - std::max(y0, o.y0);
    // Both sides must be positive: boxes apart by 2 and 3 give -2 * -3 = 6, a false overlap.
    return (w > 0 && h > 0) ? w * h : 0.0f;
}

}  // namespace asset_pack
