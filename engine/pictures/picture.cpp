/*
 * Moves a picture between its states and owns its pixel surface, which is freed after the last row
 * is sent, on failure, on loss, or with the picture. The place on a page outlives those pixels.
 */
#include "engine/pictures/picture.h"

#include <SDL.h>

namespace engine {

Picture::Picture(std::string name, int width, int height, SDL_Surface* pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(pixels) {}

Ref<Picture> Picture::declared(std::string name) {
    Ref<Picture> p = makeRef<Picture>(std::move(name), 0, 0, nullptr);
    p->state_ = State::Declared;
    return p;
}

Picture::~Picture() {
    // page_ still holds a reference here, so the page is alive to hear this.
    if (page_) page_->placeReleased(place_);
    releasePixels();
}

void Picture::releasePixels() {
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
}

void Picture::startDecoding() {
    // Lost already counts as decoding, so delivery works the same.
    if (state_ != State::Lost) state_ = State::Decoding;
}

void Picture::setDecoded(SDL_Surface* framed, int border) {
    releasePixels();
    pixels_ = framed;
    border_ = border;
    // A surface 104 wide with border 2 gives a width of 100.
    width_ = framed->w - 2 * border;
    height_ = framed->h - 2 * border;
    rowsSent_ = 0;
    state_ = State::Decoded;
}

void Picture::setFailed() {
    releasePixels();
    state_ = State::Failed;
}

void Picture::setLost() {
    releasePixels();
    rowsSent_ = 0;
    state_ = State::Lost;
}

void Picture::setPlace(Ref<Picture> page, const PagePlace& place) {
    page_ = std::move(page);
    place_ = place;
}

void Picture::sentRows(int rows) {
    rowsSent_ += rows;
    // Counts framed rows: with 104, sending 60 then 44 finishes on the second call.
    if (pixels_ && rowsSent_ >= pixels_->h) {
        releasePixels();
        state_ = State::OnPage;
    }
}

}  // namespace engine
