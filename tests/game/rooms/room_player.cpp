#include "room_player.h"

#include <algorithm>

using engine::Rect;
using engine::Vec2;

namespace {
constexpr int kMaxRubs = 80;
}

// Boxes that would take a touch before the one we want: trash still lying (the dustbin pick
// runs first) up to `trashBefore`, objects not yet in place before `fixBefore`, and the buttons
// and tools.
std::vector<Rect> RoomPlayer::pendingItemBoxes(size_t fixBefore, size_t trashBefore) const {
    std::vector<Rect> boxes = buttonAndToolBoxes();
    Room& r = const_cast<RoomPlayer*>(this)->room();
    for (size_t i = 0; i < std::min(trashBefore, r.DustbinItem.size()); ++i)
        if (r.DustbinItem[i]->scaleX() > 0) boxes.push_back(r.DustbinItem[i]->boundingBox());
    for (size_t j = 0; j < std::min(fixBefore, r.FixItem.size()); ++j)
        if (r.FixItemPlace[j]->tag() != 2) boxes.push_back(r.FixItem[j]->boundingBox());
    return boxes;
}

void RoomPlayer::putBack(size_t j) {
    Room& r = room();
    waitUntilIdle(*r.FixItemCopy[j]);
    const Vec2 at =
        freePointIn(r.FixItem[j]->boundingBox(), pendingItemBoxes(j, r.DustbinItem.size()));
    const Vec2 place = r.FixItemPlace[j]->position();
    const int before = r.BoxItemCount;
    press(at);
    Vec2 finger = at;
    if (!r.content().fixItems[j].placedByTap) {
        // The copy hangs above the finger; where the screen ends below the place, the finger
        // stays on it and the copy's box must still cover the place point.
        finger = place - Vec2(0, kHang);
        while (!onScreen(finger) && finger.y < place.y) finger.y += 1;
        slide(finger);
    }
    lift(finger);
    if (r.BoxItemCount != before + 1) ADD_FAILURE() << "object " << j << " did not go in place";
    advance(0.5f);
}

void RoomPlayer::throwAway(size_t i) {
    Room& r = room();
    const Vec2 at = freePointIn(r.DustbinItem[i]->boundingBox(), pendingItemBoxes(0, i));
    const Rect mouth{r.content().mouthCorner.x - r.SideShift, r.content().mouthCorner.y, 50, 50};
    const int before = r.ItemCount;
    press(at);
    slide(centre(mouth) - Vec2(0, kHang));
    lift(centre(mouth) - Vec2(0, kHang));
    if (r.ItemCount != before + 1) ADD_FAILURE() << "trash " << i << " did not go in the bin";
}

Vec2 RoomPlayer::grip(int slot) {
    Room& r = room();
    waitUntilIdle(*r.PanelItem[slot]);
    return freePointIn(r.PanelItem[slot]->boundingBox(),
                       pendingItemBoxes(r.FixItem.size(), r.DustbinItem.size()));
}

void RoomPlayer::hitWhite(int k) {
    Room& r = room();
    if (r.WhiteDust[k]->scaleX() <= 0) return;
    const Vec2 at = grip(Room::kWhiteTool);
    const Vec2 patch = r.WhiteDust[k]->position();
    press(at);
    slide(patch - Vec2(0, kHang));  // the tool's bottom edge on the patch's centre
    lift(patch - Vec2(0, kHang));   // not seen: touch is held off for 2.0 s
    advance(2.1f);
}

void RoomPlayer::clean(int slot, int k) {
    Room& r = room();
    engine::Sprite* patch = slot == Room::kWallTool ? r.WallDust[k] : r.FloorDust[k];
    if (patch->opacity() == 0) return;
    const Vec2 at = grip(slot);
    // The soap tool's centre hangs above the finger; the floor tool wipes 200 points below it.
    const Vec2 finger = slot == Room::kWallTool ? patch->position() - Vec2(0, kHang)
                                                : patch->position() + Vec2(0, 200);
    press(at);
    for (int i = 0; i < kMaxRubs && patch->opacity() > 0; ++i)
        slide(finger + Vec2(i % 2 ? 2.0f : -2.0f, 0));
    lift(finger);
    if (patch->opacity() != 0) ADD_FAILURE() << "patch " << k << " of slot " << slot << " stays";
}

void RoomPlayer::putAllBack() {
    for (size_t j = 0; j < room().FixItem.size(); ++j) putBack(j);
}

void RoomPlayer::throwAllTrash() {
    for (size_t i = 0; i < room().DustbinItem.size(); ++i) throwAway(i);
    advance(1.6f);  // the dustbin leaves and the first tool comes in
}

void RoomPlayer::cleanAllWhite() {
    const int count = static_cast<int>(room().content().whiteDust.size());
    for (int k = 1; k <= count; ++k) hitWhite(k);
    advance(1.1f);  // the white tool leaves and the soap tool comes in
}

void RoomPlayer::cleanAllWall() {
    const int count = static_cast<int>(room().content().wallDust.size());
    for (int k = 1; k <= count; ++k) clean(Room::kWallTool, k);
    advance(1.1f);
}

void RoomPlayer::cleanAllFloor() {
    const int count = static_cast<int>(room().content().floorDust.size());
    for (int k = 1; k <= count; ++k) clean(Room::kFloorTool, k);
    advance(0.5f);
}

void RoomPlayer::playToCompletion() {
    putAllBack();
    throwAllTrash();
    cleanAllWhite();
    cleanAllWall();
    cleanAllFloor();
}
