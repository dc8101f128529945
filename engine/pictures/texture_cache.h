// Pictures by file name, loaded once. Asking for a picture never waits for a decode: its size
// comes from the file's header at once and its pixels from a worker a few frames later (until
// then it draws nothing). A picture that is missing or cannot be decoded is logged once, with
// its name, and gives no texture (an empty sprite), never a crash.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/pictures/picture_loader.h"
#include "engine/pictures/picture_sizes.h"
#include "engine/pictures/texture.h"

namespace engine {

class FileLocator;

class TextureCache {
public:
    explicit TextureCache(const FileLocator& files) : files_(files) {}
    Ref<Texture> get(const std::string& name);
    void add(const std::string& name, Ref<Texture> texture);

    // Starts decoding pictures a screen will soon need, and keeps them through the next
    // releaseUnused(). A later prefetch replaces this one.
    void prefetch(const std::vector<std::string>& names);
    // Does ahead, in a frame that builds a screen, what a later prefetch() of these pictures
    // would allocate or read from disk (paths, sizes, textures, room in every list), so that
    // the prefetch, in the frame of a tap, goes to neither. Nothing is decoded or logged yet: a
    // picture that cannot be staged is requested by the prefetch as usual. What is staged stays
    // so until prefetched or unstaged.
    void stage(const std::vector<std::string>& names);
    void unstage();
    // Finds ahead, on a thread, where these pictures are and how large, so that asking for
    // them later reads nothing from disk in that frame (see PictureSizes).
    void findAhead(std::vector<std::string> names);
    PictureSizes& sizes() { return sizes_; }
    // Main thread, once a frame: hands decoded pixels to their pictures.
    void update();
    // Waits until every picture asked for is decoded and handed over.
    void finishDecoding();
    // Whether any picture is still being decoded or waits to go on a page.
    bool isLoading() const;
    // Forgets the pictures nothing uses any more, except the prefetched ones.
    void releaseUnused();
    void clear();
    size_t size() const { return cache_.size(); }

    // Pictures waiting for their place on a page and their pixels there, in the order they
    // were asked for (still decoding ones included, so that places do not depend on which
    // worker finishes first). The renderer removes each once it is on its page (or failed).
    std::vector<Ref<Texture>>& pendingUploads() { return uploads_; }

private:
    // A new picture: its size now, its pixels from a worker; null (logged) when it cannot load.
    Ref<Texture> request(const std::string& name, bool urgent);
    void deliver(PictureLoader::Decoded& decoded);
    Ref<Texture> loadNow(const std::string& name, const std::string& path);
    // The file and size of a picture, from what was found ahead or else from the disk. False
    // when it is not a readable PNG; path is empty when there is no such file.
    bool locate(const std::string& name, std::string& path, int& width, int& height) const;

    const FileLocator& files_;
    std::unordered_map<std::string, Ref<Texture>> cache_;  // null entries remember failures
    std::unordered_set<std::string> decoding_;             // requested, not yet handed over
    std::unordered_set<std::string> prefetched_;
    // Made ahead by stage(), moved into the lists above by prefetch(): entries of the same
    // kinds, so that moving one goes to no heap.
    std::unordered_map<std::string, Ref<Texture>> stagedTextures_;
    std::unordered_map<std::string, PictureLoader::Job> stagedJobs_;
    std::unordered_set<std::string> stagedDecoding_;
    std::unordered_set<std::string> stagedPrefetched_;
    std::vector<Ref<Texture>> uploads_;
    std::vector<PictureLoader::Decoded> arrived_;  // reused every frame
    PictureSizes sizes_;
    PictureLoader loader_;
};

}  // namespace engine
