// Fix items: objects lying out of place. In hand an upright copy hangs 100 points above the
// finger while a black silhouette blinks at the place; the copy snaps in when its box covers the
// place point. A marker's tag 2 is the only record that its object is in place.
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"

using namespace engine;

namespace {
constexpr int kPlacedTag = 2;
constexpr int kInHandZ = 10;
constexpr float kReturnHintInterval = 3.0f;
constexpr float kReturnHold = 0.5f;
constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kWhite{255, 255, 255};
}  // namespace

// Makes four sprites per object, all under one index: the lying object, its hint, the upright copy
// for the hand and the marker at the place. Copy and marker start at kParked; the markers are
// moved to their places at the end, with opacity 0.
void Room::createFixItems() {
    const auto& items = content_.fixItems;
    for (size_t j = 0; j < items.size(); ++j) FixItemPos[j] = items[j].liesAt;
    for (size_t j = 0; j < items.size(); ++j) {
        const std::string& file = items[j].picture;
        Sprite* item = createSprite(this, file, FixItemPos[j], content_.z.fixItem, 1, 1);
        FixItem.emplace_back(item);
        item->setRotation(randomTilt());
        const Size s = item->contentSize();
        Sprite* hint = createSprite(item, "Indication1.png", {s.width / 2, s.height / 2},
                                    content_.z.fixHint, 1, 1);
        FixItemIndication.emplace_back(hint);
        hint->setOpacity(0);
        FixItemCopy.emplace_back(createSprite(this, file, kParked, content_.z.fixCopy, 1, 1));
        Sprite* place = createSprite(this, file, kParked, content_.z.fixPlace, 1, 1);
        // The marker must start with a tag other than 2, or isInPlace would take the object as
        // done.
        place->setTag(Node::kNoTag);
        // The black tint makes the silhouette out of the object's own picture; white later
        // restores its colours.
        place->setColor(kBlack);
        FixItemPlace.emplace_back(place);
    }
    for (size_t j = 0; j < items.size(); ++j)
        if (items[j].angle) FixItem[j]->setRotation(*items[j].angle);
    for (size_t i = 0; i < content_.scenery.size(); ++i) {
        const SceneryPiece& piece = content_.scenery[i];
        // The index lets a room recognise its pieces: the garden turns index 2 into kabat 2, layer
        // 1.
        sceneryCreated(i, createSprite(this, piece.picture, piece.position, piece.z, 1, 1));
    }
    for (size_t k = 0; k < FixItemPlace.size(); ++k) {
        FixItemPlace[k]->setPosition(items[k].belongsAt);
        FixItemPlace[k]->setOpacity(0);
    }
}

bool Room::isInPlace(int j) const {
    return FixItemPlace[j]->tag() == kPlacedTag;
}

// Returns true just when a one-tap object was placed; an ordinary pick and a touch on nothing both
// return false, and IsDragging is what an ordinary pick leaves set.
bool Room::pickFixItem() {
    for (size_t i = 0; i < FixItem.size(); ++i) {
        const int j = static_cast<int>(i);
        if (!FixItem[j]->boundingBox().contains(TouchLocation) || isInPlace(j) || IsDragging)
            continue;
        TapItem();
        SelectedFixItem = j;
        IsDragging = true;
        stopHints();
        stopItemHints();
        showTargetAt(FixItemPlace[j]->position());
        if (content_.fixItems[j].placedByTap) {
            // A one-tap object goes to its place at once and the touch picks nothing else.
            Sprite* place = FixItemPlace[j];
            place->stopAllActions();
            place->setOpacity(255);
            FixItem[j]->setOpacity(0);
            place->setTag(kPlacedTag);
            place->setColor(kWhite);
            FixItemCopy[j]->setPosition(kParked);
            setParticle(this, place->position(), false);
            ++BoxItemCount;
            LevelComplete();
            if (content_.placeLog) engine::log(content_.placeLog, BoxItemCount);
            SelectedFixItem = -1;
            return true;
        }
        for (auto& place : FixItemPlace) {
            // The marker of a placed object is the picture the child sees, so it must not be
            // hidden with the others.
            if (place->tag() == kPlacedTag) continue;
            place->stopAllActions();
            place->setOpacity(0);
        }
        // Hidden by opacity alone: the object keeps its position and tilt for returnFixItem.
        FixItem[j]->setOpacity(0);
        FixItemCopy[j]->setPosition(TouchLocation);
        FixItemCopy[j]->setLocalZOrder(kInHandZ);
        FixItemPlace[j]->runAction(repeatForever(sequence(fadeTo(0.5f, 150), fadeOut(0.5f))));
    }
    return false;
}

void Room::carryFixItem() {
    const int s = SelectedFixItem;
    FixItemCopy[s]->setPosition(TouchLocation + Vec2(0, 100));
    // A single point is tested, not an overlap of boxes: for a place at (87, 285), a finger at
    // (87, 185) centres the copy right on it.
    if (FixItemCopy[s]->boundingBox().contains(FixItemPlace[s]->position()) && !isInPlace(s))
        putFixItemInPlace(s);
}

void Room::putFixItemInPlace(int s) {
    Sprite* place = FixItemPlace[s];
    IsDragging = false;
    FixItemIndication[s]->stopAllActions();
    FixItemIndication[s]->setVisible(false);
    playSFX("rock pieces put.mp3");
    // The blinking must stop first, or its next step would overwrite the full opacity.
    place->stopAllActions();
    place->setOpacity(255);
    place->setTag(kPlacedTag);
    FixItemCopy[s]->setPosition(kParked);
    // The marker now shows the object in its own colours; the lying object stays hidden.
    place->setColor(kWhite);
    setParticle(this, place->position(), false);
    ++BoxItemCount;
    if (content_.placeLog) engine::log(content_.placeLog, BoxItemCount);
    LevelComplete();
    SelectedFixItem = -1;
}

void Room::returnFixItem() {
    const int s = SelectedFixItem;
    scheduleHints(kReturnHintInterval);
    FixItemPlace[s]->stopAllActions();
    FixItemPlace[s]->setOpacity(0);
    HoldTouchOFF(kReturnHold);
    FixItemCopy[s]->stopAllActions();
    // The copy needs 0.2 s to fly back and is then parked at once; the lying object shows again at
    // 0.23 s, just after it. The 0.5 s hold is longer than both.
    FixItem[s]->runAction(sequence(delayTime(0.23f), fadeTo(0, 255)));
    FixItemCopy[s]->runAction(sequence(moveTo(0.2f, FixItemPos[s]), moveTo(0, kParked)));
    SelectedFixItem = -1;
}
