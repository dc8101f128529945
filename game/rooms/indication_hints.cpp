// Hints: a spinning highlight that pops up on waiting items every few seconds, one on the drop
// target while an item is in hand, and the dust hints while a tool is in hand.
#include "engine/actions/actions.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"

using namespace engine;

namespace {
// An item hint carries this tag while its one endless spin runs, so a run of ShowIndication
// starts a spin only on a hint that has none: hints never spin faster the longer a child idles.
constexpr int kSpinningTag = 1;
constexpr int kPlacedTag = 2;

ActionPtr spin() {
    return repeatForever(rotateBy(6, 360));
}
}  // namespace

void Room::createTargetIndication() {
    TargetIndication = createSprite(this, "Indication1.png", kParked, 10, 1, 1);
    TargetIndication->setOpacity(0);
    TargetIndication->runAction(spin());
}

void Room::scheduleHints(float interval) {
    schedule("ShowIndication", interval, [this](float) { ShowIndication(); });
}

void Room::stopHints() {
    unschedule("ShowIndication");
}

void Room::stopItemHint(Sprite* hint) {
    hint->stopAllActions();
    hint->setTag(Node::kNoTag);
}

void Room::stopItemHints() {
    for (auto& hint : DustbinItemIndication) {
        stopItemHint(hint);
        hint->setOpacity(0);
    }
    for (auto& hint : FixItemIndication) {
        stopItemHint(hint);
        hint->setOpacity(0);
    }
}

// Shows between 2 and 4 s after the run, for 1 to 2 s; runs may overlap.
void Room::flashItemHint(Sprite* hint) {
    if (hint->tag() != kSpinningTag) {
        hint->runAction(spin());
        hint->setTag(kSpinningTag);
    }
    const float showAfter = 2 + 2 * static_cast<float>(randomUnit());
    const float showFor = 1 + static_cast<float>(randomUnit());
    hint->runAction(sequence(delayTime(showAfter), fadeIn(0), delayTime(showFor), fadeOut(0)));
}

void Room::ShowIndication() {
    for (size_t i = 0; i < DustbinItem.size(); ++i)
        if (DustbinItem[i]->scaleX() > 0) flashItemHint(DustbinItemIndication[i]);
    for (size_t j = 0; j < FixItem.size(); ++j)
        if (FixItemPlace[j]->tag() != kPlacedTag) flashItemHint(FixItemIndication[j]);
}

void Room::showTargetAt(Vec2 position) {
    TargetIndication->setPosition(position);
    TargetIndication->setOpacity(255);
}

void Room::hideDustHints() {
    for (size_t k = 1; k <= content_.wallDust.size(); ++k) WallDustIndication[k]->setOpacity(0);
    for (size_t k = 1; k <= content_.floorDust.size(); ++k) FloorDustIndication[k]->setOpacity(0);
    for (size_t k = 1; k <= content_.whiteDust.size(); ++k) WhiteDustIndication[k]->setOpacity(0);
}
