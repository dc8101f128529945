// A decoded picture: its size in pixels and, until the renderer uploads it, its pixels
// (RGBA, premultiplied alpha). The renderer keeps its own handle in the texture.
#pragma once

#include <string>

#include "engine/core/ref.h"

struct SDL_Surface;

namespace engine {

class Texture : public RefCounted {
public:
    Texture(std::string name, int width, int height, SDL_Surface* pixels);
    ~Texture() override;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* pixels() const { return pixels_; }
    void releasePixels();

    // Backend slot: the renderer stores its texture here and how to free it.
    void* gpu = nullptr;
    void (*destroyGpu)(void*) = nullptr;

private:
    std::string name_;
    int width_, height_;
    SDL_Surface* pixels_;
};

}  // namespace engine
