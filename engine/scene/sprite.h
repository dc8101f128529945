// A picture on screen. Its content size is the picture's size, one pixel one canvas point.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/pictures/picture.h"
#include "engine/scene/draw_list.h"

namespace engine {

class PictureCache;

class Sprite : public Node {
public:
    // The picture from the cache by file name: a missing one gives an empty sprite (size 0,
    // draws nothing); the cache logs it.
    static Ref<Sprite> create(Timeline& timeline, PictureCache& pictures, const std::string& file);
    Sprite(Timeline& timeline, Ref<Picture> picture);

    // Swaps the picture and takes its size. Until the new picture is on its page, the sprite
    // goes on drawing the old one (at the old one's size, about the same anchor point), so that
    // no frame shows it without a picture.
    void setPicture(PictureCache& pictures, const std::string& file);
    void setPicture(Ref<Picture> picture);
    const Picture* picture() const { return picture_.get(); }
    // Mirrors the picture only; the box stays the same.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool on) { flippedX_ = on; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    void draw(DrawList& out, const Transform& nodeToCanvas) const override;

private:
    Ref<Picture> picture_;
    mutable Ref<Picture> before_;  // the picture swapped out, while the new one is on its way
    bool flippedX_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
