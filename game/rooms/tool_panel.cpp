// The panel column at the left edge: the dustbin, then the three tools one after the other.
// Everything waiting or gone stands 1000 points to the left of its place and slides by 1000.
#include "engine/actions/actions.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"

using namespace engine;

namespace {
constexpr float kOffScreen = 1000;
constexpr float kRestFlight = 0.2f;
}  // namespace

void Room::CreatePanelItem() {
    for (int t = kWhiteTool; t <= kFloorTool; ++t) {
        const Vec2 rest = content_.toolRest[t - kWhiteTool];
        PanelItemPos[t] = {rest.x - (content_.toolRestFollowsSideShift ? SideShift : 0), rest.y};
    }
    // Slot 0 is the dustbin and slot 1 a spare that never shows; both use the first picture.
    static const char* const kPictures[] = {"B_PanelItem1.png", "B_PanelItem1.png",
                                            "B_PanelItem3.png", "B_PanelItem4.png",
                                            "B_PanelItem5.png"};
    for (int slot = 0; slot <= kFloorTool; ++slot) {
        const float y = slot == 1 ? content_.spareSlotY : content_.slotY;
        PanelItem.emplace_back(createSprite(this, kPictures[slot], {-954 - SideShift, y}, 8, 1, 1));
    }
    PanelItem[1]->setPosition(kParked);
    for (int t = kWhiteTool; t <= kFloorTool; ++t)
        PanelItem[t]->setPosition(PanelItemPos[t] - Vec2(kOffScreen, 0));
    PanelItem[kWhiteTool]->setAnchor({0.5f, 0});
    PanelItem[kFloorTool]->setAnchor(content_.floorToolAnchor);
    DustbinFront =
        createSprite(this, "B_PanelItem1_1.png", PanelItem[kDustbinSlot]->position(), 9, 1, 1);
    // The floor tool's hit area: never seen, behind the background.
    FloorWipeArea = createSprite(this, "B_PanelItem4.png", kParked, 0, 1, 1);
    FloorWipeArea->setLocalZOrder(-100);
    FloorWipeArea->setScale(1.2f, 0.5f);
}

void Room::slideIn(int slot) {
    PanelItem[slot]->runAction(moveBy(1.0f, {kOffScreen, 0}));
}

void Room::finishTool(int slot) {
    if (slot < kWhiteTool || slot > kFloorTool) return;
    PanelItem[slot]->runAction(
        sequence(moveTo(kRestFlight, PanelItemPos[slot]), moveBy(0.2f, {-kOffScreen, 0})));
    SelectedTool = -1;
}

void Room::showDustHintsFor(int slot) {
    const int white = static_cast<int>(content_.whiteDust.size());
    const int wall = static_cast<int>(content_.wallDust.size());
    const int floor = static_cast<int>(content_.floorDust.size());
    if (slot == kWhiteTool) {
        for (int k = 1; k <= white; ++k)
            if (WhiteDust[k]->scaleX() > 0) WhiteDustIndication[k]->setOpacity(255);
    } else if (slot == kWallTool) {
        SoapParticle->resetSystem();
        SoapParticle->setPosition(kParked);
        for (int k = 1; k <= wall; ++k)
            if (WallDust[k]->opacity() > 0) WallDustIndication[k]->setOpacity(255);
    } else {
        for (int k = 1; k <= floor; ++k)
            if (FloorDust[k]->opacity() > 0) FloorDustIndication[k]->setOpacity(255);
    }
}

// Every touch tests the three tools; a later slot under the same point takes over.
void Room::pickTool() {
    for (int t = kWhiteTool; t <= kFloorTool; ++t) {
        Sprite* tool = PanelItem[t];
        if (!tool->boundingBox().contains(TouchLocation) || tool->numberOfRunningActions() > 0)
            continue;
        SelectedTool = t;
        TapItem();
        showDustHintsFor(t);
    }
}

void Room::followTool() {
    const int t = SelectedTool;
    // The floor tool is held by its anchor corner; the others hang above the finger.
    PanelItem[t]->setPosition(t == kFloorTool ? TouchLocation : TouchLocation + Vec2(0, 100));
    if (t == kWhiteTool)
        cleanWhiteDust();
    else if (t == kWallTool)
        cleanWallDust();
    else
        cleanFloorDust();
}

void Room::returnTool() {
    hideDustHints();
    SoapParticle->stopSystem();
    PanelItem[SelectedTool]->runAction(moveTo(kRestFlight, PanelItemPos[SelectedTool]));
    SelectedTool = -1;
}
