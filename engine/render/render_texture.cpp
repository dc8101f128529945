/*
 * Keeps an offscreen SDL target texture, draws node trees into it and writes its pixels to a PNG.
 * Drawing goes begin(), visit() for each tree, then end(); saveToPng() reads the target back
 * afterwards. The target is made on first use and tied to a renderer's id, so a changed device
 * leads to a new, transparent one.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/pictures/picture_cache.h"
#include "engine/pictures/png_file.h"
#include "engine/render/renderer.h"

namespace engine {

// The offscreen picture lives in the renderer that made it; a later renderer makes a new one.
struct RenderTexture::Impl {
    int width, height;
    SDL_Texture* target = nullptr;
    uint64_t owner = 0;
    SDL_Texture* previous = nullptr;  // the target to go back to at end()
    bool drawing = false;

    Renderer* renderer() {
        Renderer* r = Renderer::current();
        if (!r) return nullptr;
        // Ids are compared, not addresses: remakeDevice() keeps the Renderer object but takes a
        // new id, say 1 to 2, and the old pointer then dangles.
        if (target && owner != r->id()) target = nullptr;  // freed with its renderer
        if (!target) {
            target = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       width, height);
            if (!target) {
                log("Cannot make a %dx%d render texture: %s", width, height, SDL_GetError());
                return nullptr;
            }
            owner = r->id();
            clear(r);
        }
        return r;
    }

    void clear(Renderer* r) {
        // saveToPng() can get here outside begin() and end(), so the caller's target is put back.
        SDL_Texture* old = SDL_GetRenderTarget(r->sdl());
        SDL_SetRenderTarget(r->sdl(), target);
        SDL_SetRenderDrawColor(r->sdl(), 0, 0, 0, 0);
        SDL_RenderClear(r->sdl());
        SDL_SetRenderTarget(r->sdl(), old);
    }
};

Ref<RenderTexture> RenderTexture::create(Timeline& timeline, int width, int height) {
    return makeRef<RenderTexture>(timeline, width, height);
}

// A side below 1 becomes 1: 0 by -5 makes a 1 by 1 picture.
RenderTexture::RenderTexture(Timeline& timeline, int width, int height)
    : Node(timeline), impl_(new Impl{width > 0 ? width : 1, height > 0 ? height : 1}) {
    setContentSize(Size(static_cast<float>(impl_->width), static_cast<float>(impl_->height)));
}

RenderTexture::~RenderTexture() {
    // Destroying a renderer frees its textures, so a target whose owner is gone must not be
    // destroyed again.
    if (impl_->target && Renderer::isAlive(impl_->owner)) SDL_DestroyTexture(impl_->target);
    delete impl_;
}

void RenderTexture::begin() {
    Renderer* r = impl_->renderer();
    if (!r || impl_->drawing) return;
    impl_->previous = SDL_GetRenderTarget(r->sdl());
    impl_->clear(r);
    SDL_SetRenderTarget(r->sdl(), impl_->target);
    impl_->drawing = true;
}

void RenderTexture::visit(const Node& root) {
    Renderer* r = Renderer::current();
    // Asks current(), not renderer(), so a device replaced since begin() draws nothing here.
    if (!r || !impl_->drawing || impl_->owner != r->id()) return;
    // One canvas point is one pixel of the picture.
    const Size size(static_cast<float>(impl_->width), static_cast<float>(impl_->height));
    r->finishPictures();  // a saved picture is complete
    r->drawTree(root, size, impl_->width, impl_->height);
}

void RenderTexture::end() {
    Renderer* r = Renderer::current();
    if (!impl_->drawing) return;
    impl_->drawing = false;
    // The saved target belongs to the renderer begin() used and means nothing to a later one.
    if (r && impl_->owner == r->id()) SDL_SetRenderTarget(r->sdl(), impl_->previous);
}

bool RenderTexture::saveToPng(const std::string& path) const {
    Renderer* r = impl_->renderer();
    if (!r) {
        log("Cannot save \"%s\": no renderer to draw the picture with", path.c_str());
        return false;
    }
    SDL_Texture* old = SDL_GetRenderTarget(r->sdl());
    SDL_SetRenderTarget(r->sdl(), impl_->target);
    // SDL reads from the bound target, hence the switch before and after.
    SDL_Surface* pixels = r->readPixels(impl_->width, impl_->height);
    SDL_SetRenderTarget(r->sdl(), old);
    if (!pixels) return false;
    std::string error;
    const bool saved = savePngAtomically(pixels, path, true, error);
    SDL_FreeSurface(pixels);
    if (!saved) log("Cannot save \"%s\": %s", path.c_str(), error.c_str());
    return saved;
}

}  // namespace engine
