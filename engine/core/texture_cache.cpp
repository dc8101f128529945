/*
 * Finds a picture's path, decodes it with SDL_image, converts it to RGBA, premultiplies it and
 * keeps the resulting texture under its name. Later requests for that name are answered from the
 * map.
 */
#include "engine/core/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/services/file_locator.h"

namespace engine {

namespace {

// Premultiplied alpha keeps soft edges free of dark fringes when pictures are scaled.
void premultiply(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            uint8_t* p = row + x * 4;
            const unsigned a = p[3];
            // Alpha itself stays as it is. Red 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            p[0] = static_cast<uint8_t>(p[0] * a / 255);
            p[1] = static_cast<uint8_t>(p[1] * a / 255);
            p[2] = static_cast<uint8_t>(p[2] * a / 255);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

Ref<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // The null entry is made before loading, so each early return below leaves it behind and the
    // next call stops at the lookup above.
    Ref<Texture>& slot = cache_[name];
    const std::string path = files_.fullPath(name);
    if (path.empty()) {
        log("Cannot load picture \"%s\": file not found", name.c_str());
        return slot;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("Cannot load picture \"%s\": %s", name.c_str(), IMG_GetError());
        return slot;
    }
    // RGBA32 puts the bytes in memory as R, G, B, A on any platform, which premultiply relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("Cannot load picture \"%s\": %s", name.c_str(), SDL_GetError());
        return slot;
    }
    premultiply(rgba);
    slot = makeRef<Texture>(name, rgba->w, rgba->h, rgba);
    return slot;
}

// Replaces whatever the name held, a remembered failure included.
void TextureCache::add(const std::string& name, Ref<Texture> texture) {
    cache_[name] = texture;
}

}  // namespace engine
