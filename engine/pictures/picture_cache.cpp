#include "engine/pictures/picture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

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

PictureCache::~PictureCache() {
    clear();
}

void PictureCache::Entry::decode(void* subject) {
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
bool PictureCache::Entry::reserveBytes(const std::string& path) {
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

void PictureCache::Entry::releaseBytes() {
    if (bytes) used->fetch_sub(bytes, std::memory_order_relaxed);
    bytes = 0;
}

PictureCache::Entry& PictureCache::entry(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        auto made = std::make_unique<Entry>();
        made->name = name;
        made->picture = Picture::declared(name);
        it = entries_.emplace(name, std::move(made)).first;
    }
    return *it->second;
}

void PictureCache::setLargestPicture(int side) {
    largest_ = std::clamp(side, 1, kLargestPicture);
}

void PictureCache::start(Entry& e, bool urgent) {
    // Still on its way: left to be asked for again once it is in.
    if (files_.notDownloadedYet(e.name, FileKind::Picture)) return;
    // The decodes read a copy of the folders: the game's thread may change its own meanwhile.
    if (!folders_ || folders_->revision() != files_.revision())
        folders_ = std::make_shared<const FileLocator>(files_);
    e.folders = folders_;
    e.largest = largest_;
    e.releaseBytes();  // decoded anew: counted anew
    e.used = &used_;
    e.budget = budget_;
    e.finished.store(false, std::memory_order_relaxed);
    e.picture->startDecoding();
    if (e.asked == 0) e.asked = ++asked_;
    // Its place on a page follows the order of the requests.
    waitingForPages_.push_back(e.picture.get());
    setUpPictureDecoding();
    jobs_.submit(decodeJob(&Entry::decode, &e, this), urgent);
}

void PictureCache::deliver(Entry& e) {
    if (!e.picture->isDecoding() || !e.finished.load(std::memory_order_acquire)) return;
    e.folders.reset();
    if (e.decoded) {
        e.picture->setDecoded(e.decoded, kBorder);
        e.decoded = nullptr;
        return;
    }
    log("Cannot load picture \"%s\": %s", e.name.c_str(), e.error.c_str());
    e.error.clear();
    e.picture->setFailed();
}

void PictureCache::letGo(Entry& e) {
    const auto queued =
        std::find(waitingForPages_.begin(), waitingForPages_.end(), e.picture.get());
    if (queued != waitingForPages_.end()) {
        waitingForPages_.erase(queued);
        ++letGoWaiting_;
    }
    // A picture that will never reach its page now must not keep a sprite waiting for it.
    if (e.picture->isOnItsWay()) e.picture->setFailed();
    e.releaseBytes();
}

Ref<Picture> PictureCache::get(const std::string& name) {
    Entry& e = entry(name);
    if (e.picture->state() == Picture::State::Declared) start(e, true);
    if (e.picture->isDecoding()) {
        jobs_.hurry(decodeJob(&Entry::decode, &e, this));
        deliver(e);
    }
    return e.picture->state() == Picture::State::Failed ? nullptr : e.picture;
}

const Picture* PictureCache::find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second->picture.get();
}

void PictureCache::add(const std::string& name, Ref<Picture> picture) {
    Entry& e = entry(name);
    if (e.picture->isDecoding()) {
        jobs_.hurry(decodeJob(&Entry::decode, &e, this));
        if (e.decoded) SDL_FreeSurface(e.decoded);
        e.decoded = nullptr;
    }
    letGo(e);
    if (!picture) {
        picture = Picture::declared(name);
        picture->setFailed();
    }
    e.picture = std::move(picture);
}

void PictureCache::declare(const std::vector<std::string>& shows,
                           std::initializer_list<const std::vector<std::string>*> mayFollow) {
    ++declaration_;
    size_t ahead = shows.size();
    for (const std::vector<std::string>* list : mayFollow) {
        ahead += list->size();
        // Made now (entry() makes a declared picture), so that declaring it later makes nothing.
        for (const std::string& name : *list) entry(name).expectedIn = declaration_;
    }
    // Room for every picture named here in the lists it may join.
    // (A map's reserve may also shrink it, which allocates: only when it must grow.)
    if (entries_.size() + ahead > entries_.bucket_count() * entries_.max_load_factor())
        entries_.reserve(entries_.size() + ahead);
    waitingForPages_.reserve(waitingForPages_.size() + ahead);
    jobs_.reserve(ahead);
    for (const std::string& name : shows) {
        Entry& e = entry(name);
        e.declaredIn = declaration_;
        if (e.picture->state() == Picture::State::Declared) start(e, false);
    }
}

void PictureCache::update() {
    for (auto& [name, e] : entries_) deliver(*e);
}

void PictureCache::finishDecoding() {
    jobs_.waitUntilIdle(this);
    update();
}

bool PictureCache::isLoading() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& kv) { return kv.second->picture->isDecoding(); });
}

void PictureCache::releaseUnused() {
    update();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = *it->second;
        const Picture& p = *e.picture;
        // Held by its entry alone. A decode under way finishes first: it writes to the entry.
        const bool unused = p.referenceCount() == 1 && p.state() != Picture::State::Failed;
        if (!unused || e.declaredIn == declaration_ || p.isDecoding() ||
            (p.state() == Picture::State::Declared && e.expectedIn == declaration_)) {
            ++it;
            continue;
        }
        letGo(e);
        if (e.expectedIn == declaration_) {
            // A screen that may follow shows it: its pixels go, its entry stays made ahead.
            e.picture = Picture::declared(e.name);
            ++it;
            continue;
        }
        it = entries_.erase(it);
    }
}

size_t PictureCache::reloadLostPictures() {
    // Pictures still decoding have lost nothing; decoded ones send their rows again.
    for (Picture* waiting : waitingForPages_)
        if (waiting->isDecoded()) waiting->restartUpload();
    std::vector<Entry*> lost;
    for (auto& [name, e] : entries_)
        if (e->picture->state() == Picture::State::OnPage) lost.push_back(e.get());
    std::sort(lost.begin(), lost.end(),
              [](const Entry* a, const Entry* b) { return a->asked < b->asked; });
    for (Entry* e : lost) {
        e->picture->setLost();
        start(*e, false);
    }
    return lost.size();
}

void PictureCache::dropArrived() {
    std::erase_if(waitingForPages_, [](const Picture* p) { return !p->isOnItsWay(); });
}

size_t PictureCache::takeLetGoWaiting() {
    return std::exchange(letGoWaiting_, 0);
}

void PictureCache::clear() {
    jobs_.cancel(this);
    for (auto& [name, e] : entries_) {
        if (e->decoded) SDL_FreeSurface(e->decoded);
        e->decoded = nullptr;
        letGo(*e);
    }
    entries_.clear();
    waitingForPages_.clear();
}

}  // namespace engine
