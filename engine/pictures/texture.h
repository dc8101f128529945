// A picture: its size in pixels and where on a page it is drawn from. A picture made on the spot
// is drawn from a texture of its own; one from a file arrives decoded from the cache and is drawn
// from a rectangle of a shared page once the renderer has put it there. What the GPU holds (the
// page's texture, the rows sent so far) is the renderer's, not the picture's.
#pragma once

#include <string>

#include "engine/core/ref.h"

struct SDL_Surface;

namespace engine {

// Where a picture sits on its page, in pixels and as texture coordinates.
struct TextureRegion {
    int x = 0, y = 0, width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Texture : public RefCounted {
public:
    enum class State {
        Own,      // its own texture, uploaded when first drawn (pixels given at construction)
        Loading,  // made ahead by the cache (or lost with the device), pixels being decoded
        Decoded,  // pixels (with a border, see border()) waiting to go on a page
        Placed,   // on its page: drawable
        Failed,   // could not be decoded or uploaded: draws nothing
    };

    // A picture of its own; pixels are RGBA with premultiplied alpha, or null.
    Texture(std::string name, int width, int height, SDL_Surface* pixels);
    // A picture the cache will decode; its size comes with its pixels.
    static Ref<Texture> loading(std::string name);
    ~Texture() override;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* pixels() const { return pixels_; }
    void releasePixels();
    State state() const { return state_; }
    // Whether a quad with this picture can be drawn now.
    bool isDrawable() const { return state_ == State::Own || state_ == State::Placed; }

    // Decoded pixels arrived: the picture framed by `border` pixels of its own edge.
    void setDecoded(SDL_Surface* framed, int border);
    int border() const { return border_; }
    void setFailed();
    // Lost with the device: the GPU's pages went with its context. The picture keeps its place
    // on its page and is Loading again until the cache has decoded it once more; the renderer
    // then sends it to the same place on the page's new texture.
    void setLost();

    // What a draw batch binds: the page for a placed picture, else the picture itself.
    const Texture* page() const { return page_ ? page_.get() : this; }
    const TextureRegion& region() const { return region_; }
    // The renderer gave the picture a place on a page (the page is told when the picture
    // goes); it becomes drawable once all its rows are there.
    void place(Ref<Texture> page, const TextureRegion& region);
    void finishUpload();
    // A page hears that a picture on it is gone.
    virtual void regionReleased(const TextureRegion&) {}

private:
    std::string name_;
    int width_, height_;
    SDL_Surface* pixels_;
    State state_ = State::Own;
    int border_ = 0;
    Ref<Texture> page_;
    TextureRegion region_;
};

}  // namespace engine
