// The three kinds of dirt: white dust goes with one tap of the first tool, wall stains are
// rubbed and floor stains wiped away, 5 of opacity per move over them, clean at 29 or less.
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "game/app/node_making.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"

using namespace engine;

namespace {
// A patch that starts at 255 is clean on its 46th move: 45 moves leave 30, one more leaves 25.
constexpr uint8_t kRubStep = 5;
constexpr uint8_t kCleanAt = 29;
// Outlasts the 1 s shrink of the patch and the 0.2 s trip of the tool back to the panel.
constexpr float kWhiteHitHold = 2.0f;
constexpr float kWallRubCooldown = 1.28f;
constexpr float kFloorWipeCooldown = 1.12f;

ActionPtr wiggle() {
    return sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 10), rotateTo(0.1f, 0));
}

// Patch k of a table, placed from entry k - 1.
void place(Sprite* patch, const DustPatchSpot& spot) {
    patch->setPosition(spot.position);
    if (spot.flipped) patch->setFlippedX(true);
}
}  // namespace

// The hint is placed in the patch's own coordinates, at its middle plus the offset, so it can be
// made while the patch is still parked. Its action runs from the start; opacity 0 alone keeps it
// unseen.
Sprite* Room::createDustHint(Sprite* patch, Vec2 offset) {
    const Size s = patch->contentSize();
    Sprite* hint = createSprite(patch, "Indication1.png", Vec2(s.width / 2, s.height / 2) + offset,
                                content_.z.dustHint, 1, 1);
    hint->setOpacity(0);
    if (content_.dustHints == DustHintStyle::Pulse)
        hint->runAction(repeatForever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f))));
    else
        hint->runAction(repeatForever(rotateBy(6, 360)));
    return hint;
}

// Slots count from 1 and table entries from 0, so slot 0 stays null and a table must be shorter
// than its array, which fitsItsArrays() checks first.
void Room::createDustPatches() {
    const auto& white = content_.whiteDust;
    const auto& wall = content_.wallDust;
    const auto& floor = content_.floorDust;
    const size_t most = std::max({white.size(), wall.size(), floor.size()});
    // Each turn makes one patch per kind, then their hints. With 3 white, 2 wall and 2 floor
    // entries, turn 3 makes only the third white patch and its hint.
    for (size_t k = 1; k <= most; ++k) {
        if (k <= white.size()) {
            WhiteDust[k] =
                createSprite(this, white[k - 1].picture, kParked, content_.z.whiteDust, 1, 1);
            if (white[k - 1].tilted) WhiteDust[k]->setRotation(randomTilt());
        }
        if (k <= wall.size())
            WallDust[k] =
                createSprite(this, wall[k - 1].picture, kParked, content_.z.wallDust, 1, 1);
        if (k <= floor.size())
            FloorDust[k] =
                createSprite(this, floor[k - 1].picture, kParked, content_.z.floorDust, 1, 1);
        if (k <= white.size())
            WhiteDustIndication[k] = createDustHint(WhiteDust[k], white[k - 1].hintOffset);
        if (k <= wall.size())
            WallDustIndication[k] = createDustHint(WallDust[k], wall[k - 1].hintOffset);
        if (k <= floor.size())
            FloorDustIndication[k] = createDustHint(FloorDust[k], floor[k - 1].hintOffset);
    }
    for (size_t k = 1; k <= white.size(); ++k) place(WhiteDust[k], white[k - 1]);
    for (size_t k = 1; k <= wall.size(); ++k) place(WallDust[k], wall[k - 1]);
    for (size_t k = 1; k <= floor.size(); ++k) place(FloorDust[k], floor[k - 1]);
    // SoapParticle is a plain pointer, so the system must be added to the room before this local
    // Ref goes.
    Ref<ParticleSystem> soap = createParticles("SoapBubble.plist");
    SoapParticle = soap.get();
    addChild(SoapParticle, 7);
    SoapParticle->stopSystem();
}

// The rub and wipe sounds share the background's running actions with the back key.
bool Room::coolDownFor(float seconds) {
    // True means the caller may play its sound now. The sharing works both ways: a rub sound
    // blocks the back key for 1.28 s, and a back key press silences rubs for 2 s.
    if (Background->numberOfRunningActions() > 0) return false;
    Background->runAction(delayTime(seconds));
    return true;
}

void Room::cleanWhiteDust() {
    Sprite* tool = PanelItem[kWhiteTool];
    const int white = static_cast<int>(content_.whiteDust.size());
    for (int k = 1; k <= white; ++k) {
        Sprite* patch = WhiteDust[k];
        // Scale 0 marks a patch as already cleaned.
        if (!tool->boundingBox().intersects(patch->boundingBox()) || patch->scaleX() <= 0) continue;
        IsDragging = false;
        playSFX("tree tap.mp3");
        for (int h = 1; h <= white; ++h) WhiteDustIndication[h]->setOpacity(0);
        tool->setPosition(patch->position() - Vec2(0, 150));
        patch->runAction(sequence(scaleTo(1.0f, 0), callFunc([this, k] { whiteDustFinished(k); })));
        // A shrinking patch still has a scale above 0, so another move during that second would
        // hit it again and count it twice; isComplete() compares for equality and would then fail.
        HoldTouchOFF(kWhiteHitHold);
        tool->runAction(repeat(wiggle(), 3));
    }
}

// Runs at the end of patch k's shrink, so the count rises only once the patch is gone.
void Room::whiteDustFinished(int k) {
    setParticle(this, WhiteDust[k]->position(), false);
    ++WhiteDustCount;
    // The tool goes back to the panel after each patch but stays selected.
    if (SelectedTool != -1)
        PanelItem[SelectedTool]->runAction(moveTo(0.2f, PanelItemPos[SelectedTool]));
    if (WhiteDustCount == static_cast<int>(content_.whiteDust.size())) {
        if (SelectedTool != -1) finishTool(SelectedTool);
        slideIn(kWallTool);
        LevelComplete();
    }
}

void Room::cleanWallDust() {
    Sprite* tool = PanelItem[kWallTool];
    SoapParticle->setPosition(TouchLocation + Vec2(0, 60));
    const int wall = static_cast<int>(content_.wallDust.size());
    for (int k = 1; k <= wall; ++k) {
        Sprite* patch = WallDust[k];
        if (!tool->boundingBox().intersects(patch->boundingBox()) || patch->opacity() == 0)
            continue;
        // The check stops the opacity at 0, which matters only for a patch that starts at 5 or
        // less; others are cleared at 29 or below first.
        patch->setOpacity(patch->opacity() > kRubStep ? patch->opacity() - kRubStep : 0);
        if (coolDownFor(kWallRubCooldown)) playSFX("soap rub.mp3");
        if (patch->opacity() > kCleanAt) continue;
        WallDustIndication[k]->setOpacity(0);
        // Opacity 0 also marks the stain as done: later moves skip it, so it is counted once.
        patch->setOpacity(0);
        setParticle(this, patch->position(), false);
        ++WallDustCount;
        engine::log("walldust %d", WallDustCount);
        if (WallDustCount == wall) {
            IsDragging = false;
            finishTool(SelectedTool);
            slideIn(kFloorTool);
            LevelComplete();
        }
    }
}

// Unlike the other two kinds, the hit test uses FloorWipeArea, kept 200 below the finger, and not
// the tool's own box.
void Room::cleanFloorDust() {
    FloorWipeArea->setPosition(TouchLocation + Vec2(0, -200));
    const int floor = static_cast<int>(content_.floorDust.size());
    for (int k = 1; k <= floor; ++k) {
        Sprite* patch = FloorDust[k];
        if (!FloorWipeArea->boundingBox().intersects(patch->boundingBox()) || patch->opacity() == 0)
            continue;
        if (coolDownFor(kFloorWipeCooldown)) playSFX("perfume.mp3");
        patch->setOpacity(patch->opacity() > kRubStep ? patch->opacity() - kRubStep : 0);
        // Moves come faster than the 0.3 s wiggle lasts, so a new one starts only on a resting
        // tool.
        if (SelectedTool != -1 && PanelItem[SelectedTool]->numberOfRunningActions() == 0)
            PanelItem[SelectedTool]->runAction(wiggle());
        if (patch->opacity() > kCleanAt) continue;
        FloorDustIndication[k]->setOpacity(0);
        patch->setOpacity(0);
        setParticle(this, patch->position(), false);
        ++FloorDustCount;
        engine::log("walldust %d", FloorDustCount);
        if (FloorDustCount == floor) {
            IsDragging = false;
            finishTool(SelectedTool);
            // The floor is the last dust kind, so no further tool slides in; trash or objects may
            // still be waiting, and LevelComplete() checks those counts too.
            LevelComplete();
        }
    }
}
