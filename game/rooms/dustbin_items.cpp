// Dustbin items: the trash lying at random tilts, picked up, dragged 100 points above the finger
// and thrown away the moment it touches the dustbin's mouth; let go elsewhere, it flies home.
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"

using namespace engine;

namespace {
constexpr float kHomeFlight = 0.2f;
constexpr float kReturnHintInterval = 3.0f;
constexpr int kInHandZ = 10;
constexpr int kReturnedZ = 2;
constexpr int kThrownZ = 8;  // in every room, whatever z the items lie at
constexpr float kMouthSize = 50;
}  // namespace

float Room::randomTilt() {
    // A random 0 gives 60 degrees and 0.5 gives 210.
    return 60 + 300 * static_cast<float>(randomUnit());
}

void Room::createDustbinItems() {
    const auto& items = content_.dustbinItems;
    for (size_t i = 0; i < items.size(); ++i) DustbinItemPos[i] = items[i].position;
    for (size_t i = 0; i < items.size(); ++i) {
        Sprite* item =
            createSprite(this, items[i].picture, DustbinItemPos[i], content_.z.dustbinItem, 1, 1);
        DustbinItem.emplace_back(item);
        item->setRotation(randomTilt());
        const Size s = item->contentSize();
        Sprite* hint = createSprite(item, "Indication1.png", {s.width / 2, s.height / 2}, 8, 1, 1);
        DustbinItemIndication.emplace_back(hint);
        hint->setOpacity(0);
    }
    // Fixed angles replace the random tilt after it is drawn, so every room draws the same
    // sequence of random numbers whatever its table says.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].angle) DustbinItem[i]->setRotation(*items[i].angle);
}

Rect Room::dustbinMouth() const {
    // The mouth moves left by the side shift: with a SideShift of 130, a corner at x 32 becomes
    // -98 and the square ends at -48.
    return {content_.mouthCorner.x - SideShift, content_.mouthCorner.y, kMouthSize, kMouthSize};
}

void Room::pulseDustbin() {
    for (Sprite* bin : {PanelItem[kDustbinSlot].get(), DustbinFront}) {
        // Two endless pulses on one sprite would fight over its scale, so the old one is stopped
        // first.
        bin->stopAllActions();
        bin->runAction(repeatForever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f))));
    }
}

void Room::stillDustbin() {
    for (Sprite* bin : {PanelItem[kDustbinSlot].get(), DustbinFront}) {
        bin->stopAllActions();
        // The pulse may be stopped anywhere up to 1.1, so the scale is put back by hand.
        bin->setScale(1.0f);
    }
}

void Room::pickDustbinItem() {
    for (size_t i = 0; i < DustbinItem.size(); ++i) {
        Sprite* item = DustbinItem[i];
        // A running action can mean the item is flying home or sinking, and scale 0 means it has
        // been thrown away. IsDragging turns true with the first match, so where items overlap the
        // one with the lowest index is taken.
        if (!item->boundingBox().contains(TouchLocation) || item->numberOfRunningActions() > 0 ||
            item->scaleX() <= 0 || IsDragging)
            continue;
        IsDragging = true;
        stopHints();
        stopItemHints();
        showTargetAt(PanelItem[kDustbinSlot]->position());
        TapItem();
        SelectedDustbinItem = static_cast<int>(i);
        pulseDustbin();
    }
}

// Needs an item in hand: SelectedDustbinItem is used as an index, so it must not be -1.
void Room::dragDustbinItem() {
    const int s = SelectedDustbinItem;
    Sprite* item = DustbinItem[s];
    item->setPosition(TouchLocation + Vec2(0, 100));
    item->setLocalZOrder(kInHandZ);
    if (!item->boundingBox().intersects(dustbinMouth()) || item->scaleX() <= 0) return;

    IsDragging = false;
    DustbinItemIndication[s]->stopAllActions();
    DustbinItemIndication[s]->setVisible(false);
    playSFX("put in dust bin.mp3");
    ++ItemCount;
    if (content_.throwLog) engine::log(content_.throwLog, ItemCount);
    stillDustbin();
    const Vec2 mouth{36 - SideShift, 205};
    item->setLocalZOrder(kThrownZ);
    item->setPosition(mouth);
    // The spin lasts 2.4 s, longer than the 0.5 s move to the sink point; the shrink to 0 is what
    // hides the item and keeps pickDustbinItem from taking it again.
    item->runAction(repeat(rotateBy(0.6f, 360), 4));
    const Vec2 sink{content_.sinkPoint.x - SideShift, content_.sinkPoint.y};
    item->runAction(spawn(scaleTo(content_.sinkShrinkSeconds, 0), moveTo(0.5f, sink)));
    SelectedDustbinItem = -1;
    LevelComplete();
    setParticle(this, PanelItem[kDustbinSlot]->position(), false);
    if (ItemCount == static_cast<int>(DustbinItem.size())) {
        // The dustbin leaves and the first tool comes in.
        for (Sprite* bin : {PanelItem[kDustbinSlot].get(), DustbinFront}) {
            bin->stopAllActions();
            bin->runAction(sequence(delayTime(0.5f), moveBy(1.0f, {-1000, 0})));
        }
        // Has the same 0.5 s wait and 1 s move as the dustbin, so the two pass each other and both
        // stop at 1.5 s.
        PanelItem[kWhiteTool]->runAction(sequence(delayTime(0.5f), moveBy(1.0f, {1000, 0})));
    }
}

void Room::returnDustbinItem() {
    const int s = SelectedDustbinItem;
    scheduleHints(kReturnHintInterval);
    stillDustbin();
    // Undoes the in-hand z of 10. During the 0.2 s flight the running action keeps the item from
    // being picked, so it reaches its stored position first.
    DustbinItem[s]->setLocalZOrder(kReturnedZ);
    DustbinItem[s]->runAction(moveTo(kHomeFlight, DustbinItemPos[s]));
    SelectedDustbinItem = -1;
}
