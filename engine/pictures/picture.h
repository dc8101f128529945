// A picture: its size in pixels, its one state, and where on a page it is drawn from. A picture
// made on the spot holds its own pixels and is drawn from a GPU texture of its own; one from a
// file is an entry of the picture cache, decoded on the job pool and drawn from its place on a
// shared page once the page uploader has sent it there. The GPU textures themselves are the
// uploader's, not the picture's.
#pragma once

#include <string>

#include "engine/core/ref.h"

struct SDL_Surface;

namespace engine {

// Where a picture sits on its page, in pixels (its frame included) and as texture coordinates
// (the picture alone).
struct PagePlace {
    int x = 0, y = 0, width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Picture : public RefCounted {
public:
    // The one state of a picture from a file, moved on the game's thread only:
    //   Declared -> Decoding           the cache starts its decode (declared, or asked for)
    //   Decoding -> Decoded | Failed   the cache hands over the decode's pixels, or its error
    //   Decoded  -> OnPage | Failed    the page uploader sent its last row, or no page takes it
    //   OnPage   -> Lost               the GPU lost its context: the cache decodes it again
    //   Lost     -> Decoded | Failed   as Decoding, for the place it already has
    // A picture of its own stays Own. A Failed one draws nothing, like a missing file.
    enum class State { Own, Declared, Decoding, Decoded, OnPage, Lost, Failed };

    // A picture of its own; pixels are RGBA with premultiplied alpha, or null.
    Picture(std::string name, int width, int height, SDL_Surface* pixels);
    // A picture the cache will decode; its size comes with its pixels.
    static Ref<Picture> declared(std::string name);
    ~Picture() override;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* pixels() const { return pixels_; }
    void releasePixels();
    State state() const { return state_; }
    // Whether a quad with this picture can be drawn now.
    bool isDrawable() const { return state_ == State::Own || state_ == State::OnPage; }
    // Whether its file is being decoded (for the first time, or again after a loss).
    bool isDecoding() const { return state_ == State::Decoding || state_ == State::Lost; }
    // Whether a frame that shows it would show it later: from a file, not on its page yet.
    bool isOnItsWay() const { return state_ == State::Declared || isDecoding() || isDecoded(); }
    bool isDecoded() const { return state_ == State::Decoded; }

    // The cache's moves.
    void startDecoding();  // a lost picture stays Lost: it keeps its place
    // Decoded pixels arrived: the picture framed by `border` pixels of its own edge.
    void setDecoded(SDL_Surface* framed, int border);
    int border() const { return border_; }
    void setFailed();
    // Lost with the device: the GPU's pages went with its context. The picture keeps its place
    // on its page; decoded again, it goes back to the same place on the page's new texture.
    void setLost();
    // Its rows already sent went with a lost page: they are sent again from the first.
    void restartUpload() { rowsSent_ = 0; }

    // The page uploader's moves.
    // What a draw batch binds: the page for a placed picture, else the picture itself.
    const Picture* page() const { return page_ ? page_.get() : this; }
    bool hasPlace() const { return page_ != nullptr; }
    const PagePlace& place() const { return place_; }
    // Its place on a page (the page is told when the picture goes).
    void setPlace(Ref<Picture> page, const PagePlace& place);
    int rowsSent() const { return rowsSent_; }
    // Rows of its framed pixels sent to its place; with the last one it is OnPage.
    void sentRows(int rows);
    // A page hears that a picture on it is gone.
    virtual void placeReleased(const PagePlace&) {}

private:
    std::string name_;
    int width_, height_;
    SDL_Surface* pixels_;
    State state_ = State::Own;
    int border_ = 0;
    int rowsSent_ = 0;
    Ref<Picture> page_;
    PagePlace place_;
};

}  // namespace engine
