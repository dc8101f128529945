// Placing sprites, the tap pulse, the black bar under squeezed layers and the random source.
#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "game/app/globals.h"
#include "game/app/node_making.h"
#include "game/app/shared_helpers.h"

using namespace engine;

namespace {
constexpr float kPulseStep = 0.2f;
constexpr float kPulseGrowth = 0.1f;
constexpr float kBlackBarGlobalZ = 10000;
constexpr float kTallBarTop = -130;
}  // namespace

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, unsigned z, float scaleX,
                     float scaleY) {
    // The local Ref holds the sprite only until this function returns; from then on the raw
    // pointer relies on the parent's hold.
    Ref<Sprite> sprite = Sprite::create(gameTimeline(), Director::instance().pictures(), file);
    parent->addChild(sprite.get(), static_cast<int>(z));
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return sprite.get();
}

void TapEffect(Node* node) {
    // The resting scale is read before the pulse starts: from 0.8 the node grows to 0.9 in 0.2 s,
    // then takes another 0.2 s back to 0.8.
    const float s = node->scaleX();
    node->runAction(sequence(scaleTo(kPulseStep, s + kPulseGrowth), scaleTo(kPulseStep, s)));
}

void AddBlackPartAtBottom(Node* node) {
    Director& director = Director::instance();
    Ref<ColorLayer> bar =
        ColorLayer::create(director.timeline(), {0, 0, 0}, 255, director.windowSize());
    bar->setPositionIsCorner(false);
    bar->setGlobalZOrder(kBlackBarGlobalZ);
    // Anchored at the middle of its top edge, the bar has its top where the position puts it, so
    // doubling the scale spreads it sideways and downwards, never up over the canvas.
    bar->setAnchor({0.5f, 1.0f});
    bar->setPosition(director.isLandscape() ? 512 : 384, isIphone5 ? kTallBarTop : 0);
    bar->setScale(2);
    node->addChild(bar.get());
}

double randomUnit() {
    return Director::instance().random().unit();
}
