// Pictures by file name, one entry each, holding the picture and with it its one state (see
// Picture::State), with nothing about it kept anywhere else. The cache moves a picture from
// declared to decoding to decoded (and, after the GPU lost its context, from on its page to lost
// and back to decoded); the page uploader takes the decoded ones to their pages, in the order
// they were asked for, from the cache's queue.
//
// The one way to ask ahead: a screen or room declares the pictures it may show (every one its
// sprites may swap to included) when it is built and when a tap leads to it, with the lists of the
// screens it may lead to. Declared pictures are decoded on the engine's job pool and kept while
// they are declared; the lists that may follow get their entries made at once, so that declaring
// one of them later, in the frame of a tap, goes to neither the heap nor the disk.
//
// get() by name, for sprites, gives a decoded picture: one still being decoded is hurried (it was
// declared ahead, so it is seldom still at it), one never declared is decoded there and then. A
// picture that is missing, is not a PNG, is larger than largestPicture() (refused from its
// header, before any decoding), would take the decoded pictures past their budget (counted from
// its header too) or cannot be decoded is logged once, with its name, and gives no picture: an
// empty sprite, never a crash.
#pragma once

#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/pictures/picture.h"

namespace engine {

class FileLocator;
class JobPool;

class PictureCache {
public:
    // Border of edge copies around every decoded picture.
    static constexpr int kBorder = 2;
    // The largest side of a picture, whatever the GPU could hold: a page of 4096x4096 RGBA is
    // 64 MB, and no picture of the game comes near it.
    static constexpr int kLargestPicture = 4096;

    // The decoded bytes of the pictures the cache holds (frames included) stay under this.
    static constexpr size_t kDefaultBudget = size_t{256} << 20;

    PictureCache(const FileLocator& files, JobPool& jobs) : files_(files), jobs_(jobs) {}
    ~PictureCache();  // cancels its decodes
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // What a screen may show, decoded ahead and kept until the next declaration; and the lists
    // of the screens it may lead to, made ready for a later declaration.
    void declare(const std::vector<std::string>& shows,
                 std::initializer_list<const std::vector<std::string>*> mayFollow = {});
    // Null when the picture failed.
    Ref<Picture> get(const std::string& name);
    // The entry's picture as it stands, nothing started; null when there is no entry.
    const Picture* find(const std::string& name) const;
    // A picture of its own under a file's name (a stand-in); null gives a failed one.
    void add(const std::string& name, Ref<Picture> picture);

    // Pictures wider or higher than this are refused (the renderer's largest page).
    void setLargestPicture(int side);
    int largestPicture() const { return largest_; }
    // For pictures decoded from now on; those held already stay.
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    size_t decodedBytes() const { return used_.load(std::memory_order_relaxed); }

    // Game's thread, once a frame: hands decoded pixels (or errors) to their pictures.
    void update();
    // Waits until every picture asked for is decoded and handed over.
    void finishDecoding();
    // Whether a picture asked for is still being decoded.
    bool isLoading() const;
    // Forgets the pictures nothing but their entry holds any more, except the declared ones and
    // the failed ones (logged once, not tried again).
    void releaseUnused();
    // The GPU lost every page with its context: each picture that was on a page is lost with
    // the device and decoded again, in the order first asked for, for the same place on the
    // page's new texture; one still on its way sends its rows again. Returns how many were on
    // a page.
    size_t reloadLostPictures();
    void clear();
    size_t size() const { return entries_.size(); }

    // The pictures on their way to a page (decoding, lost or decoded), in the order they were
    // asked for: where a picture sits never depends on which decode finished first. The page
    // uploader reads it; the entries own the pictures.
    const std::vector<Picture*>& waitingForPages() const { return waitingForPages_; }
    // Takes out of the queue the pictures that reached their page or failed.
    void dropArrived();
    // How many queued pictures the cache let go (their entries forgotten or replaced) since
    // this was last asked: their places on the pages are free again.
    size_t takeLetGoWaiting();

private:
    struct Entry {
        std::string name;
        Ref<Picture> picture;     // never null; holds the entry's state
        unsigned long asked = 0;  // when it was first asked for: the order of its page places
        unsigned declaredIn = 0, expectedIn = 0;  // declarations that name it
        // Given to the decode and written by it; read once `finished` is set.
        std::shared_ptr<const FileLocator> folders;
        int largest = kLargestPicture;
        SDL_Surface* decoded = nullptr;
        std::string error;
        std::atomic<bool> finished{false};
        // Its share of the budget, taken by the decode from the picture's header.
        std::atomic<size_t>* used = nullptr;
        size_t budget = 0, bytes = 0;

        static void decode(void* entry);  // on the pool
        bool reserveBytes(const std::string& path);
        void releaseBytes();
    };

    Entry& entry(const std::string& name);
    void start(Entry& e, bool urgent);
    void deliver(Entry& e);
    // A picture leaving its entry leaves the queue too; one still on its way is failed for
    // the sprites that hold it.
    void letGo(Entry& e);

    const FileLocator& files_;
    JobPool& jobs_;
    std::shared_ptr<const FileLocator> folders_;  // a copy the decodes read
    int largest_ = kLargestPicture;
    size_t budget_ = kDefaultBudget;
    std::atomic<size_t> used_{0};  // bytes of the pictures decoded or being decoded
    unsigned declaration_ = 0;
    unsigned long asked_ = 0;  // pictures asked for so far
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    std::vector<Picture*> waitingForPages_;
    size_t letGoWaiting_ = 0;
};

}  // namespace engine
