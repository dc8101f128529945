// A room opened headless, with touches given in the room layer's own space (so they follow the
// tall-screen squeeze). Pictures and sounds the asset folder does not have yet get stand-ins of
// fixed sizes, so the mechanics can be played before the art lands; every test reads positions
// and boxes from the room itself, never from the stand-ins' sizes.
#pragma once

#include <initializer_list>
#include <ostream>
#include <vector>

#include "engine/core/geometry.h"
#include "game/rooms/rooms.h"
#include "game_harness.h"

namespace engine {
inline void PrintTo(const Vec2& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
}  // namespace engine

class RoomFixture : public GameHarness {
protected:
    static constexpr float kInputDelay = 2.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds room `level` (1 Kids room ... 7 toilet) and runs its scene.
    Room& open(int level = 1);
    // Opens the room and waits until it takes touches.
    Room& openReady(int level = 1);
    Room& room() { return *room_; }
    engine::Scene* roomScene() { return scene_.get(); }

    engine::Vec2 canvas(engine::Vec2 layer) { return onCanvas(*room_, layer); }
    void press(engine::Vec2 layer);
    void slide(engine::Vec2 layer);
    void lift(engine::Vec2 layer);
    void tapAt(engine::Vec2 layer) { press(layer), lift(layer); }
    bool onScreen(engine::Vec2 layer);

    // A point of `box` (layer space) outside every box of `avoid`, searched on a grid from the
    // centre outwards; the box's centre when there is none.
    // Only points that lie on the canvas count.
    engine::Vec2 freePointIn(const engine::Rect& box, const std::vector<engine::Rect>& avoid);
    static engine::Vec2 centre(const engine::Rect& box) {
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
    // Boxes of the head-up buttons and the tools: a touch there also acts on them.
    std::vector<engine::Rect> buttonAndToolBoxes() const;
    // Advances until the node has no running actions (at most `limit` seconds).
    void waitUntilIdle(const engine::Node& node, float limit = 5.0f);

private:
    void provideStandIns();

    engine::Ref<engine::Scene> scene_;
    Room* room_ = nullptr;
};
