/*
 * Carries a picture from Loading through Decoded to Placed, or to Failed, freeing the surface it
 * owns once that is no longer needed. No step checks the state it starts from, so callers keep the
 * order.
 */
#include "engine/pictures/texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(std::string name, int width, int height, SDL_Surface* pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(pixels) {}

Ref<Texture> Texture::loading(std::string name) {
    Ref<Texture> t = makeRef<Texture>(std::move(name), 0, 0, nullptr);
    t->state_ = State::Loading;
    return t;
}

Texture::~Texture() {
    // page_ is let go only after this body, so the page still exists when told.
    if (page_) page_->regionReleased(region_);
    releasePixels();
}

void Texture::releasePixels() {
    if (pixels_) SDL_FreeSurface(pixels_);
    // Nulled so that a later release, such as the destructor's, frees nothing twice.
    pixels_ = nullptr;
}

void Texture::setDecoded(SDL_Surface* framed, int border) {
    releasePixels();
    pixels_ = framed;
    border_ = border;
    // The frame is not counted: 68x36 with a border of 2 gives 64x32.
    width_ = framed->w - 2 * border;
    height_ = framed->h - 2 * border;
    state_ = State::Decoded;
}

void Texture::setFailed() {
    releasePixels();
    state_ = State::Failed;
}

void Texture::setLost() {
    releasePixels();
    state_ = State::Loading;
}

void Texture::place(Ref<Texture> page, const TextureRegion& region) {
    page_ = std::move(page);
    region_ = region;
}

void Texture::finishUpload() {
    releasePixels();
    state_ = State::Placed;
}

}  // namespace engine
