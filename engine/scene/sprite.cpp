#include "engine/scene/sprite.h"

#include "engine/core/director.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) {
    return makeRef<Sprite>(Director::instance().textures().get(file));
}

Sprite::Sprite(Ref<Texture> texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::instance().textures().get(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? Size(static_cast<float>(texture_->width()),
                                   static_cast<float>(texture_->height()))
                            : Size());
}

void Sprite::draw(DrawList& out, const Transform& t) const {
    if (!texture_ || opacity() == 0) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(s.width, 0)),
                             t.apply(Vec2(0, s.height)), t.apply(Vec2(s.width, s.height))};
    const Color3B c = color();
    out.addQuad(texture_.get(), blend_, corners,
                {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, opacity() / 255.0f}, flippedX_);
}

}  // namespace engine
