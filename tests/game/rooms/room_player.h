// Plays any room to completion from its own table, by touches alone, as a child would: every
// object put back, every piece of trash thrown, every patch cleaned with its tool. Each step
// picks a touch point that no other item, button or tool would claim first, and reports a
// failure (ADD_FAILURE) when a step does not finish its task.
#pragma once

#include "room_fixture.h"

class RoomPlayer : public RoomFixture {
protected:
    void putBack(size_t j);
    void throwAway(size_t i);
    void hitWhite(int k);
    // Rubs (slot 3) or wipes (slot 4) patch k until it is clean, in one touch.
    void clean(int slot, int k);

    void putAllBack();
    void throwAllTrash();
    void cleanAllWhite();
    void cleanAllWall();
    void cleanAllFloor();
    void playToCompletion();

    // Where a finger must be for the dragged sprite's position to land on `target`: items and
    // the hanging tools ride 100 points above the finger.
    static constexpr float kHang = 100;

private:
    std::vector<engine::Rect> pendingItemBoxes(size_t fixBefore, size_t trashBefore) const;
    engine::Vec2 grip(int slot);
};
