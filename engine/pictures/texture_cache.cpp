#include "engine/pictures/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/pictures/picture_file.h"
#include "engine/services/file_locator.h"
#include "engine/services/job_pool.h"
#include "engine/services/safe_file.h"

namespace engine {

namespace {

JobPool::Job decodeJob(void (*run)(void*), void* entry, const void* owner) {
    return {run, entry, owner, JobPool::Lane::Shared};
}

}  // namespace

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::Entry::decode(void* subject) {
    auto* e = static_cast<Entry*>(subject);
    const std::string path = e->folders->fullPath(e->name);
    if (path.empty())
        e->error = "file not found";
    else if (e->reserveBytes(path))
        e->decoded = decodeFramedPicture(path, kBorder, e->largest, e->error);
    if (!e->decoded) e->releaseBytes();
    e->finished.store(true, std::memory_order_release);
}

// Takes the picture's decoded size, from its header, out of the budget, or refuses it. A header
// that cannot be read or is too large takes nothing: the decode refuses it for that.
bool TextureCache::Entry::reserveBytes(const std::string& path) {
    int w = 0, h = 0;
    if (!readPngSize(path, w, h) || w > largest || h > largest) return true;
    const size_t need = size_t(w + 2 * kBorder) * size_t(h + 2 * kBorder) * 4;
    size_t now = used->load(std::memory_order_relaxed);
    do {
        if (need > budget || now > budget - need) {
            error = std::to_string(w) + "x" + std::to_string(h) +
                    " would take the decoded pictures past their budget of " + sizeText(budget);
            return false;
        }
    } while (!used->compare_exchange_weak(now, now + need, std::memory_order_relaxed));
    bytes = need;
    return true;
}

void TextureCache::Entry::releaseBytes() {
    if (bytes) used->fetch_sub(bytes, std::memory_order_relaxed);
    bytes = 0;
}

TextureCache::Entry& TextureCache::entry(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        auto made = std::make_unique<Entry>();
        made->name = name;
        it = entries_.emplace(name, std::move(made)).first;
    }
    return *it->second;
}

void TextureCache::setLargestPicture(int side) {
    largest_ = std::clamp(side, 1, kLargestPicture);
}

void TextureCache::start(Entry& e, bool urgent) {
    if (files_.arriving() && files_.fullPath(e.name).empty()) {
        // Still on its way: left to be asked for again once it is in.
        log("Picture \"%s\" is not downloaded yet", e.name.c_str());
        return;
    }
    // The decodes read a copy of the folders: the game's thread may change its own meanwhile.
    if (!folders_ || folders_->revision() != files_.revision())
        folders_ = std::make_shared<const FileLocator>(files_);
    if (!e.texture) e.texture = Texture::loading(e.name);
    e.folders = folders_;
    e.largest = largest_;
    e.releaseBytes();  // decoded anew: counted anew
    e.used = &used_;
    e.budget = budget_;
    e.finished.store(false, std::memory_order_relaxed);
    e.step = Entry::Step::Decoding;
    if (e.asked == 0) e.asked = ++asked_;
    newPictures_.push_back(e.texture);  // its place on a page follows the order of the requests
    setUpPictureDecoding();
    jobs_.submit(decodeJob(&Entry::decode, &e, this), urgent);
}

void TextureCache::deliver(Entry& e) {
    if (e.step != Entry::Step::Decoding || !e.finished.load(std::memory_order_acquire)) return;
    e.folders.reset();
    if (e.decoded) {
        e.texture->setDecoded(e.decoded, kBorder);
        e.decoded = nullptr;
        e.step = Entry::Step::Done;
        return;
    }
    log("Cannot load picture \"%s\": %s", e.name.c_str(), e.error.c_str());
    e.error.clear();
    e.texture->setFailed();
    e.texture = nullptr;
    e.step = Entry::Step::Failed;
}

// A picture that will never be decoded now must not hold up the pictures queued for pages after
// it: it is failed, and the renderer lets it go.
void TextureCache::dropUndecoded(Entry& e) {
    if (e.texture && e.texture->state() == Texture::State::Loading) e.texture->setFailed();
}

Ref<Texture> TextureCache::get(const std::string& name) {
    Entry& e = entry(name);
    if (e.step == Entry::Step::Idle) start(e, true);
    if (e.step == Entry::Step::Decoding) {
        jobs_.hurry(decodeJob(&Entry::decode, &e, this));
        deliver(e);
    }
    return e.texture;
}

void TextureCache::add(const std::string& name, Ref<Texture> texture) {
    Entry& e = entry(name);
    if (e.step == Entry::Step::Decoding) {
        jobs_.hurry(decodeJob(&Entry::decode, &e, this));
        if (e.decoded) SDL_FreeSurface(e.decoded);
        e.decoded = nullptr;
    }
    dropUndecoded(e);
    e.releaseBytes();
    e.texture = std::move(texture);
    e.step = e.texture ? Entry::Step::Done : Entry::Step::Failed;
}

void TextureCache::declare(const std::vector<std::string>& shows,
                           std::initializer_list<const std::vector<std::string>*> mayFollow) {
    ++declaration_;
    size_t ahead = shows.size();
    for (const std::vector<std::string>* list : mayFollow) {
        ahead += list->size();
        for (const std::string& name : *list) {
            Entry& e = entry(name);
            e.expectedIn = declaration_;
            // Made now, so that declaring it later makes nothing.
            if (e.step == Entry::Step::Idle && !e.texture) e.texture = Texture::loading(name);
        }
    }
    // Room for every picture named here in the lists it may join.
    // (A map's reserve may also shrink it, which allocates: only when it must grow.)
    if (entries_.size() + ahead > entries_.bucket_count() * entries_.max_load_factor())
        entries_.reserve(entries_.size() + ahead);
    newPictures_.reserve(newPictures_.size() + ahead);
    jobs_.reserve(ahead);
    for (const std::string& name : shows) {
        Entry& e = entry(name);
        e.declaredIn = declaration_;
        if (e.step == Entry::Step::Idle) start(e, false);
    }
}

void TextureCache::update() {
    for (auto& [name, e] : entries_) deliver(*e);
}

void TextureCache::finishDecoding() {
    jobs_.waitUntilIdle(this);
    update();
}

bool TextureCache::isLoading() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& kv) { return kv.second->step == Entry::Step::Decoding; });
}

void TextureCache::releaseUnused() {
    update();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = *it->second;
        const Texture* t = e.texture.get();
        // Held by the entry alone, or by the upload queue as well.
        const bool queued =
            t &&
            (e.step == Entry::Step::Decoding || t->state() == Texture::State::Loading ||
             t->state() == Texture::State::Decoded) &&
            e.step != Entry::Step::Idle;
        const bool unused = t && t->referenceCount() <= (queued ? 2 : 1);
        // A decode under way finishes first: it writes to the entry.
        if (!unused || e.declaredIn == declaration_ || e.step == Entry::Step::Decoding ||
            (e.step == Entry::Step::Idle && e.expectedIn == declaration_)) {
            ++it;
            continue;
        }
        std::erase(newPictures_, e.texture);
        e.releaseBytes();
        if (e.expectedIn == declaration_) {
            // A screen that may follow shows it: its pixels go, its entry stays made ahead.
            e.texture = Texture::loading(e.name);
            e.step = Entry::Step::Idle;
            ++it;
            continue;
        }
        it = entries_.erase(it);
    }
}

size_t TextureCache::reloadLostPictures() {
    // Pictures still decoding or waiting for their page have lost nothing.
    std::vector<Entry*> lost;
    for (auto& [name, e] : entries_)
        if (e->step == Entry::Step::Done && e->texture &&
            e->texture->state() == Texture::State::Placed)
            lost.push_back(e.get());
    std::sort(lost.begin(), lost.end(),
              [](const Entry* a, const Entry* b) { return a->asked < b->asked; });
    for (Entry* e : lost) {
        e->texture->setLost();
        start(*e, false);
    }
    return lost.size();
}

void TextureCache::takeNewPictures(std::vector<Ref<Texture>>& into) {
    for (Ref<Texture>& t : newPictures_) into.push_back(std::move(t));
    newPictures_.clear();
}

void TextureCache::clear() {
    jobs_.cancel(this);
    for (auto& [name, e] : entries_) {
        if (e->decoded) SDL_FreeSurface(e->decoded);
        dropUndecoded(*e);
        e->releaseBytes();
    }
    entries_.clear();
    newPictures_.clear();
}

}  // namespace engine
