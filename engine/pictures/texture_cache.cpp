#include "engine/pictures/texture_cache.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/pictures/picture_file.h"
#include "engine/services/file_locator.h"

namespace engine {

Ref<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    Ref<Texture> made = request(name, true);
    cache_[name] = made;
    return made;
}

bool TextureCache::locate(const std::string& name, std::string& path, int& width,
                          int& height) const {
    if (const PictureSizes::Found* found = sizes_.find(name, files_.revision())) {
        path = found->path;
        width = found->width;
        height = found->height;
        return true;
    }
    path = files_.fullPath(name);
    return !path.empty() && readPngSize(path, width, height);
}

void TextureCache::findAhead(std::vector<std::string> names) {
    sizes_.findAhead(std::move(names), files_);
}

Ref<Texture> TextureCache::request(const std::string& name, bool urgent) {
    std::string path;
    int w = 0, h = 0;
    if (!locate(name, path, w, h)) {
        // Not a PNG, or a broken one: decoded here, so that its failure is logged as it happens.
        if (!path.empty()) return loadNow(name, path);
        log("Cannot load picture \"%s\": file not found", name.c_str());
        return nullptr;
    }
    Ref<Texture> t = Texture::loading(name, w, h);
    uploads_.push_back(t);  // its place on a page follows the order of the requests
    if (decoding_.insert(name).second) loader_.request(name, path, urgent);
    return t;
}

Ref<Texture> TextureCache::loadNow(const std::string& name, const std::string& path) {
    std::string error;
    SDL_Surface* framed = decodeFramedPicture(path, PictureLoader::kBorder, error);
    if (!framed) {
        log("Cannot load picture \"%s\": %s", name.c_str(), error.c_str());
        return nullptr;
    }
    const int border = PictureLoader::kBorder;
    Ref<Texture> t = Texture::loading(name, framed->w - 2 * border, framed->h - 2 * border);
    t->setDecoded(framed, border);
    uploads_.push_back(t);
    return t;
}

void TextureCache::add(const std::string& name, Ref<Texture> texture) {
    cache_[name] = texture;
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
    prefetched_.clear();
    for (const std::string& name : names) {
        if (auto node = stagedPrefetched_.extract(name))
            prefetched_.insert(std::move(node));
        else
            prefetched_.insert(name);
        if (cache_.count(name)) continue;
        auto staged = stagedTextures_.extract(name);
        auto job = stagedJobs_.extract(name);
        if (!staged || !job) {
            cache_[name] = request(name, false);
            continue;
        }
        uploads_.push_back(staged.mapped());  // its place on a page follows the requests
        if (!decoding_.count(name)) {
            decoding_.insert(stagedDecoding_.extract(name));
            loader_.request(std::move(job.mapped()), false);
        }
        cache_.insert(std::move(staged));
    }
}

void TextureCache::stage(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        stagedPrefetched_.insert(name);
        // Pictures in the cache now are staged too: the screen that holds them may be gone,
        // and they with it, by the time of the prefetch.
        if (stagedTextures_.count(name)) continue;
        std::string path;
        int w = 0, h = 0;
        if (!locate(name, path, w, h)) continue;  // logged when prefetched
        stagedTextures_.emplace(name, Texture::loading(name, w, h));
        stagedJobs_.emplace(name, PictureLoader::Job{name, path});
        stagedDecoding_.insert(name);
    }
    // Room for every staged picture in the lists it will join, and some for what this screen
    // asks for meanwhile.
    constexpr size_t kMeanwhile = 64;
    const size_t more = stagedTextures_.size() + kMeanwhile;
    cache_.reserve(cache_.size() + more);
    decoding_.reserve(decoding_.size() + more);
    prefetched_.reserve(stagedPrefetched_.size() + kMeanwhile);
    uploads_.reserve(uploads_.size() + more);
    arrived_.reserve(loader_.outstanding() + more);
    loader_.reserve(more);
}

void TextureCache::unstage() {
    stagedTextures_.clear();
    stagedJobs_.clear();
    stagedDecoding_.clear();
    stagedPrefetched_.clear();
}

void TextureCache::deliver(PictureLoader::Decoded& d) {
    decoding_.erase(d.name);
    auto it = cache_.find(d.name);
    Texture* t = it != cache_.end() ? it->second.get() : nullptr;
    if (!t || t->state() != Texture::State::Loading) {
        SDL_FreeSurface(d.pixels);  // released, replaced or failed meanwhile
        return;
    }
    const int border = PictureLoader::kBorder;
    if (!d.pixels) {
        log("Cannot load picture \"%s\": %s", d.name.c_str(), d.error.c_str());
        t->setFailed();
    } else if (d.pixels->w - 2 * border != t->width() || d.pixels->h - 2 * border != t->height()) {
        log("Cannot load picture \"%s\": it changed while it was read", d.name.c_str());
        t->setFailed();
        SDL_FreeSurface(d.pixels);
    } else {
        t->setDecoded(d.pixels, border);
    }
}

void TextureCache::update() {
    loader_.takeFinished(arrived_);
    for (PictureLoader::Decoded& d : arrived_) deliver(d);
    arrived_.clear();
}

void TextureCache::finishDecoding() {
    loader_.waitUntilIdle();
    update();
}

bool TextureCache::isLoading() const {
    return !decoding_.empty() || !uploads_.empty();
}

void TextureCache::releaseUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        const Ref<Texture>& t = it->second;
        // Held by the cache alone, or by the upload queue as well.
        const bool queued =
            t && (t->state() == Texture::State::Loading || t->state() == Texture::State::Decoded);
        if (t && t->referenceCount() <= (queued ? 2 : 1) && !prefetched_.count(it->first)) {
            if (queued) std::erase(uploads_, t);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    loader_.cancelAll();
    decoding_.clear();
    prefetched_.clear();
    unstage();
    sizes_.forget();
    uploads_.clear();
    cache_.clear();
}

}  // namespace engine
