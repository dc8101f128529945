#include "engine/pictures/page_uploader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/pictures/picture_cache.h"

namespace engine {

namespace {

// A shared page is sized for what waits for it, at most this (or the GPU's largest texture):
// every picture a screen and the next one use fits on one such page, so a frame binds one texture.
constexpr int kLargestPage = 4096;

int frameBorder(const Picture& picture) {
    return picture.border() > 0 ? picture.border() : PictureCache::kBorder;
}

long long framedArea(const Picture& picture) {
    const int b = frameBorder(picture);
    return 1LL * (picture.width() + 2 * b) * (picture.height() + 2 * b);
}

int largestTexture(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) != 0) return kLargestPage;
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? side : kLargestPage;
}

}  // namespace

PageUploader::PageUploader(SDL_Renderer* sdl)
    : sdl_(sdl), maxTexture_(largestTexture(sdl)), atlas_(std::min(kLargestPage, maxTexture_)) {
    gpu_.reserve(64);
}

bool PageUploader::upload(PictureCache& cache, size_t budget) {
    const size_t letGo = cache.takeLetGoWaiting();
    const std::vector<Picture*>& queue = cache.waitingForPages();
    if (queue.empty() && letGo == 0) return false;
    const size_t before = queue.size() + letGo;
    const size_t fullBudget = budget;
    // Places first, in the order asked for, up to the first picture still being decoded: where
    // a picture sits never depends on which decode finished first, so frames replay exactly.
    long long waiting = 0;  // pixels of the decoded pictures without a place yet
    size_t known = 0;       // the pictures before the first one still being decoded
    for (; known < queue.size(); ++known) {
        const Picture& picture = *queue[known];
        if (picture.isDecoding()) break;
        if (!picture.hasPlace() && picture.isDecoded()) waiting += framedArea(picture);
    }
    for (size_t i = 0; i < known; ++i) {
        Picture& picture = *queue[i];
        if (picture.hasPlace() || !picture.isDecoded()) continue;
        if (!place(picture, waiting)) picture.setFailed();
        waiting -= framedArea(picture);
    }
    for (size_t i = 0; i < known && budget > 0; ++i) {
        Picture& picture = *queue[i];
        if (picture.isDecoded() && picture.hasPlace()) sendRows(picture, budget);
    }
    cache.dropArrived();
    const bool changed = queue.size() != before;
    if (changed) atlas_.dropEmptyPages();
    return budget != fullBudget || changed;
}

bool PageUploader::finish(PictureCache& cache) {
    cache.finishDecoding();
    return upload(cache, SIZE_MAX);
}

bool PageUploader::place(Picture& picture, long long waitingArea) {
    const int b = frameBorder(picture);
    const int w = picture.width() + 2 * b, h = picture.height() + 2 * b;
    PackRect at;
    Ref<Page> page = atlas_.place(w, h, maxTexture_, at, waitingArea);
    if (!page) {
        log("Cannot upload picture \"%s\": larger than the GPU allows", picture.name().c_str());
        return false;
    }
    const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
    PagePlace p{at.x, at.y, w, h};
    p.u0 = (at.x + b) / pw;
    p.v0 = (at.y + b) / ph;
    p.u1 = (at.x + b + picture.width()) / pw;
    p.v1 = (at.y + b + picture.height()) / ph;
    if (!makePageTexture(*page)) {
        page->placeReleased(p);
        return false;
    }
    picture.setPlace(page, p);
    return true;
}

void PageUploader::sendRows(Picture& picture, size_t& budget) {
    SDL_Surface* pixels = picture.pixels();
    const PagePlace& p = picture.place();
    SDL_Texture* target = pageTexture(*picture.page());
    if (!target || !pixels || pixels->w != p.width || pixels->h != p.height) {
        picture.setFailed();
        return;
    }
    const size_t rowBytes = static_cast<size_t>(pixels->w) * 4;
    const int sent = picture.rowsSent();
    const int left = pixels->h - sent;
    const int rows =
        static_cast<int>(std::clamp<size_t>(budget / rowBytes, 1, static_cast<size_t>(left)));
    const SDL_Rect band{p.x, p.y + sent, pixels->w, rows};
    const auto* from =
        static_cast<const uint8_t*>(pixels->pixels) + static_cast<size_t>(sent) * pixels->pitch;
    if (SDL_UpdateTexture(target, &band, from, pixels->pitch) != 0) {
        log("Cannot upload picture \"%s\": %s", picture.name().c_str(), SDL_GetError());
        picture.setFailed();
        return;
    }
    budget -= std::min(budget, rows * rowBytes);
    picture.sentRows(rows);
}

SDL_Texture* PageUploader::pageTexture(const Picture& page) const {
    for (const GpuCopy& copy : gpu_)
        if (copy.picture.get() == &page) return copy.sdl;
    return nullptr;
}

SDL_Texture* PageUploader::makePageTexture(const Picture& page) {
    if (SDL_Texture* made = pageTexture(page)) return made;
    SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          page.width(), page.height());
    if (!made) {
        log("Cannot make a %dx%d picture page: %s", page.width(), page.height(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    gpu_.push_back({Ref<Picture>(const_cast<Picture*>(&page)), made});
    if (pageMade_) pageMade_(made);
    return made;
}

SDL_Texture* PageUploader::gpuTexture(const Picture& drawn) {
    if (SDL_Texture* made = pageTexture(drawn)) return made;
    // The upload is the picture's lazily made GPU copy, not a change of the picture.
    auto& picture = const_cast<Picture&>(drawn);
    SDL_Surface* pixels = picture.pixels();
    if (!pixels) return nullptr;  // a page this uploader did not make, or uploaded by another
    SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels->w, pixels->h);
    if (!made || SDL_UpdateTexture(made, nullptr, pixels->pixels, pixels->pitch) != 0) {
        log("Cannot upload picture \"%s\": %s", picture.name().c_str(), SDL_GetError());
        if (made) SDL_DestroyTexture(made);
        picture.releasePixels();  // a failed upload is not retried every frame
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    gpu_.push_back({Ref<Picture>(&picture), made});
    picture.releasePixels();
    return made;
}

void PageUploader::addSparePage() {
    // A renderer made again after a lost context may have its spare page already.
    const bool hasSpare =
        std::any_of(atlas_.pages().begin(), atlas_.pages().end(), [this](const Ref<Page>& page) {
            return page->pictures() == 0 && page->width() == atlas_.pageSize() &&
                   page->height() == atlas_.pageSize();
        });
    if (!hasSpare) makePageTexture(*atlas_.addSparePage());
}

void PageUploader::deviceLost() {
    gpu_.clear();  // SDL frees the textures with the renderer
}

void PageUploader::deviceRemade(SDL_Renderer* sdl) {
    sdl_ = sdl;
    for (const Ref<Page>& page : atlas_.pages()) makePageTexture(*page);
}

void PageUploader::releaseUnusedGpu() {
    std::erase_if(gpu_, [](const GpuCopy& copy) {
        if (copy.picture->referenceCount() > 1) return false;
        SDL_DestroyTexture(copy.sdl);
        return true;
    });
}

}  // namespace engine
