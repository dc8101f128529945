// Draws the frame through an SDL_Renderer: the draw list's batches, one SDL_RenderGeometry call
// each, with premultiplied-alpha blending, then the fade as a black quad over everything.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

class Renderer {
public:
    // Takes ownership of the SDL renderer.
    explicit Renderer(SDL_Renderer* sdl);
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
    // Draws root's tree (no clearing) with the canvas stretched over outputWidth x outputHeight.
    // Returns the number of draw calls.
    int drawTree(const class Node& root, Size canvas, int outputWidth, int outputHeight);
    // Draw calls of the last drawFrame (the fade counts as one).
    int lastDrawCalls() const { return lastDrawCalls_; }

    // The window's size in pixels.
    void outputSize(int& width, int& height) const;
    // The current target's pixels (RGBA32, rows top down; width x height must be the target's
    // size), or null with SDL's error logged.
    SDL_Surface* readPixels(int width, int height) const;

private:
    int drawList(const DrawList& list);
    void drawFade(float blackness, int outputWidth, int outputHeight);
    SDL_Texture* gpuTexture(const Texture& texture);
    void setBlend(SDL_Texture* texture, BlendMode blend);

    SDL_Renderer* sdl_;
    uint64_t id_;
    int normalBlend_, additiveBlend_;  // SDL_BlendMode values
    DrawList list_;                    // reused every frame: a steady frame allocates nothing
    int lastDrawCalls_ = 0;
};

}  // namespace engine
