/*
 * Draws a picture as one quad and bridges the gap while a newly set picture cannot be drawn yet.
 * setPicture keeps the outgoing picture, and draw shows that one until the new picture is
 * drawable, then lets it go.
 */
#include "engine/scene/sprite.h"

#include "engine/pictures/picture_cache.h"

namespace engine {

Ref<Sprite> Sprite::create(Timeline& timeline, PictureCache& pictures, const std::string& file) {
    return makeRef<Sprite>(timeline, pictures.get(file));
}

Sprite::Sprite(Timeline& timeline, Ref<Picture> picture) : Node(timeline) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
}

void Sprite::setPicture(PictureCache& pictures, const std::string& file) {
    setPicture(pictures.get(file));
}

void Sprite::setPicture(Ref<Picture> picture) {
    // Only a drawable picture is worth keeping: if A shows and B, then C, are set before either is
    // ready, B is passed over and A stays.
    if (picture_ && picture_->isDrawable() && picture_ != picture)
        before_ = std::move(picture_);
    else if (!picture || picture->isDrawable())
        before_ = nullptr;
    picture_ = std::move(picture);
    setContentSize(picture_ ? Size(static_cast<float>(picture_->width()),
                                   static_cast<float>(picture_->height()))
                            : Size());
}

void Sprite::draw(DrawList& out, const Transform& t) const {
    if (!picture_ || opacity() == 0) return;
    const Picture* shown = picture_.get();
    Size s = contentSize();
    Vec2 origin;
    if (before_ && !picture_->isDrawable()) {
        shown = before_.get();
        const Size old(static_cast<float>(shown->width()), static_cast<float>(shown->height()));
        // Keeps the anchor point in place: with anchor 0.5, new width 100 and old width 60, the
        // old quad spans x 20 to 80.
        origin = Vec2(anchor().x * (s.width - old.width), anchor().y * (s.height - old.height));
        s = old;
    } else {
        before_ = nullptr;
    }
    const Vec2 corners[4] = {t.apply(origin), t.apply(origin + Vec2(s.width, 0)),
                             t.apply(origin + Vec2(0, s.height)),
                             t.apply(origin + Vec2(s.width, s.height))};
    const Color3B c = color();
    out.addQuad(shown, blend_, corners,
                {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, opacity() / 255.0f}, flippedX_);
}

}  // namespace engine
