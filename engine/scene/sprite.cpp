#include "engine/scene/sprite.h"

#include "engine/pictures/texture_cache.h"

namespace engine {

Ref<Sprite> Sprite::create(Timeline& timeline, TextureCache& pictures, const std::string& file) {
    return makeRef<Sprite>(timeline, pictures.get(file));
}

Sprite::Sprite(Timeline& timeline, Ref<Texture> texture) : Node(timeline) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

void Sprite::setTexture(TextureCache& pictures, const std::string& file) {
    setTexture(pictures.get(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (texture_ && texture_->isDrawable() && texture_ != texture)
        before_ = std::move(texture_);
    else if (!texture || texture->isDrawable())
        before_ = nullptr;
    texture_ = std::move(texture);
    setContentSize(texture_ ? Size(static_cast<float>(texture_->width()),
                                   static_cast<float>(texture_->height()))
                            : Size());
}

void Sprite::draw(DrawList& out, const Transform& t) const {
    if (!texture_ || opacity() == 0) return;
    const Texture* shown = texture_.get();
    Size s = contentSize();
    Vec2 origin;
    if (before_ && !texture_->isDrawable()) {
        shown = before_.get();
        const Size old(static_cast<float>(shown->width()), static_cast<float>(shown->height()));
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
