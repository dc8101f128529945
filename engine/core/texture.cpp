/*
 * Owns a picture's SDL surface and frees it early or in the destructor, which also hands back the
 * renderer's handle.
 */
#include "engine/core/texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(std::string name, int width, int height, SDL_Surface* pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(pixels) {}

Texture::~Texture() {
    if (gpu && destroyGpu) destroyGpu(gpu);
    releasePixels();
}

void Texture::releasePixels() {
    if (pixels_) SDL_FreeSurface(pixels_);
    // With the pointer null, a second call frees nothing.
    pixels_ = nullptr;
}

}  // namespace engine
