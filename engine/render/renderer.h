// Draws the frame through an SDL_Renderer: the draw list's batches, one SDL_RenderGeometry call
// each, with premultiplied-alpha blending, then the fade as a black quad over everything.
// Before drawing, its page uploader puts newly decoded pictures on the pages, a slice a frame,
// and gives it the GPU texture of each batch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Atlas;
class Director;
class PageUploader;
class PictureCache;

class Renderer {
public:
    // Takes ownership of the SDL renderer. Draws the director's scenes (and the fade between
    // them) with the pictures of the cache; whoever makes it tells the cache the largest picture
    // a page holds (atlas().pageSize()).
    Renderer(SDL_Renderer* sdl, PictureCache& pictures, const Director& scenes);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer the platform opened, or null (tests without a window, for example).
    static Renderer* current();
    static void setCurrent(Renderer* renderer);
    // Whether the renderer with this id still exists; textures it made die with it.
    static bool isAlive(uint64_t id);
    uint64_t id() const { return id_; }
    SDL_Renderer* sdl() const { return sdl_; }

    // Clears to black and draws the director's scene and fade to the current target; no present.
    void drawFrame();
    // The same, for a frame about to be presented, unless it would show just what the screen
    // shows already (the last frame drawn here: the same quads from the same pages, the same
    // fade, the same output size, no picture arriving). An idle screen then costs next to
    // nothing. True when it drew: only then is there something to present.
    bool drawChangedFrame();
    // The screen lost what it showed (uncovered, resized, its surface made again): the next
    // drawChangedFrame draws.
    void forgetShownFrame() { shownValid_ = false; }
    // Draws root's tree (no clearing) with the canvas stretched over outputWidth x outputHeight.
    // Returns the number of draw calls.
    int drawTree(const class Node& root, Size canvas, int outputWidth, int outputHeight);
    // Draw calls of the last drawFrame (the fade counts as one).
    int lastDrawCalls() const { return lastDrawCalls_; }

    // Waits for every picture being decoded and puts them all on pages: the first frame, a
    // screenshot and a render texture show every picture asked for (PageUploader::finish).
    bool finishPictures();
    const Atlas& atlas() const;
    // Frames that had to wait for a picture they show: one declared too late, or not at all.
    int framesThatWaited() const { return framesThatWaited_; }

    // Makes what later frames would otherwise make in the middle of play: a page of the largest
    // size, which the screens after the first share, and the driver's programs and SDL's
    // command buffers for every way of drawing. The first frame, drawn as soon as it can be,
    // leaves this alone; the platform calls it once that frame is on screen. Pages made after
    // it are warmed up as they are made.
    void warmUpGpu();
    bool warmedUp() const { return warmedUp_; }

    // The GPU lost its context (SDL_RENDER_DEVICE_RESET): SDL's renderer is made again on the
    // same window with the same flags, and each page's texture again, empty; the pages keep
    // their layout, so each picture goes back to its place as the cache decodes it again
    // (PictureCache::reloadLostPictures), and the next frame waits for them as a first frame
    // does. False, with nothing left to draw with, when SDL can make no renderer.
    bool remakeDevice();

    // The size in pixels of the part of the window the game draws in (the viewport the platform
    // set; the whole window unless the window has another shape than the game).
    void outputSize(int& width, int& height) const;
    // The current target's pixels (RGBA32, rows top down; width x height must be the target's
    // size), or null with SDL's error logged.
    SDL_Surface* readPixels(int width, int height) const;

private:
    // What a frame shows besides its quads.
    struct FrameSetting {
        int width = 0, height = 0;
        uint8_t fade = 0;  // the fade's opacity, 0-255
        bool operator==(const FrameSetting&) const = default;
    };
    // Sends this frame's share of pictures to the pages, collects the scene into list_ and
    // reads the output's size and the fade; true when a picture arrived.
    bool collectFrame(FrameSetting& setting);
    void collectScene(const FrameSetting& setting);
    void drawCollected(const FrameSetting& setting);
    // Draws quads that change no pixel, with texture (or none), in both blend modes by turns:
    // the GL driver makes its programs for these states now rather than in the frame that
    // first needs them, and SDL's command buffers grow to their size once and for all.
    void drawBlankQuads(SDL_Texture* texture, int calls, size_t quadsPerCall);
    int drawList(const DrawList& list);
    void drawFade(uint8_t opacity, int outputWidth, int outputHeight);
    void setBlend(SDL_Texture* texture, BlendMode blend);

    SDL_Renderer* sdl_;
    PictureCache& pictures_;
    const Director& scenes_;
    uint64_t id_;
    int normalBlend_, additiveBlend_;  // SDL_BlendMode values
    DrawList list_;                    // reused every frame: a steady frame allocates nothing
    DrawList shown_;                   // what the screen shows, from drawChangedFrame
    FrameSetting shownSetting_;
    bool shownValid_ = false;
    int lastDrawCalls_ = 0;
    int framesThatWaited_ = 0;
    std::unique_ptr<PageUploader> pages_;
    bool drewFirstFrame_ = false;
    bool warmedUp_ = false;
};

}  // namespace engine
