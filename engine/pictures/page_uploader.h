// The upload half of the picture pipeline: it gives each decoded picture its place on a page of
// the atlas, in the order the pictures were asked for, and sends its rows to the page's GPU
// texture, a slice a frame, so that a room's pictures arrive over a few frames instead of
// stalling one. It owns every GPU texture pictures are drawn from: the pages', and those of
// pictures of their own, made when first drawn. The renderer binds them to draw its batches.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/pictures/atlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureCache;

class PageUploader {
public:
    // Bytes of pixels sent to the pages per frame.
    static constexpr size_t kBytesPerFrame = 4u << 20;

    // sdl: the renderer the GPU textures are made with.
    explicit PageUploader(SDL_Renderer* sdl);
    PageUploader(const PageUploader&) = delete;
    PageUploader& operator=(const PageUploader&) = delete;

    // Places the cache's decoded pictures on pages and sends their rows, up to budget bytes (at
    // least one slice). True when a picture was sent, finished or failed, or let go while it
    // waited: what the pages show may have changed.
    bool upload(PictureCache& cache, size_t budget);
    // Waits for every picture being decoded and puts them all on pages: the first frame, a
    // screenshot and a render texture show every picture asked for. True as upload.
    bool finish(PictureCache& cache);

    // The GPU texture a draw batch binds: a page's, or that of a picture of its own (sent when
    // first drawn). Null when there is none (a page of a lost renderer, a failed upload).
    SDL_Texture* gpuTexture(const Picture& drawn);
    // The page's texture, if this uploader made one.
    SDL_Texture* pageTexture(const Picture& page) const;
    // Makes an empty shared page of the largest size and its texture, unless one is spare
    // already: the screens after the first share it.
    void addSparePage();
    // Told with each page texture made from now on.
    void onPageMade(std::function<void(SDL_Texture*)> told) { pageMade_ = std::move(told); }

    // The GPU lost its context: the textures go with the old SDL renderer (SDL frees them).
    void deviceLost();
    // A new SDL renderer: each page's texture is made again, empty; the pages keep their
    // layout, so each picture goes back to its place as the cache decodes it again.
    void deviceRemade(SDL_Renderer* sdl);
    // Frees the GPU textures of pages and pictures that nothing else holds any more.
    void releaseUnusedGpu();

    const Atlas& atlas() const { return atlas_; }

private:
    // A GPU texture the uploader made: a page's, or a picture's of its own.
    struct GpuCopy {
        Ref<Picture> picture;
        SDL_Texture* sdl = nullptr;
    };
    // Gives a picture its place on a page; false (logged) when no page can hold it.
    // waitingArea: its pixels and those of the pictures still to be placed after it.
    bool place(Picture& picture, long long waitingArea);
    // Sends the next rows of a decoded picture, as many as budget allows (at least one).
    void sendRows(Picture& picture, size_t& budget);
    // The page's texture, made if there is none yet.
    SDL_Texture* makePageTexture(const Picture& page);

    SDL_Renderer* sdl_;
    int maxTexture_;
    Atlas atlas_;
    std::vector<GpuCopy> gpu_;
    std::function<void(SDL_Texture*)> pageMade_;
};

}  // namespace engine
