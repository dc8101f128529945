// Where a finger can put each object in its place, and pick each piece of trash, each object and
// each tool, in a room as launch lays it out (tall screen: the layer squeezed to 0.8 in x about
// x = 512, the side shift of 130). Worked out from the room's content table and the pictures'
// sizes alone, for any random tilt of the lying pieces.
#pragma once

#include <string>
#include <vector>

#include "game/rooms/room_content.h"
#include "tests/e2e/tools/room_plan.h"

namespace e2e {

// An axis-aligned box in the room layer's space.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 > x0 ? x1 - x0 : 0; }
    float height() const { return y1 > y0 ? y1 - y0 : 0; }
    engine::Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Place: carrying an object onto its place. Trash, Object, Tool: picking one up.
enum class Target { Place, Trash, Object, Tool };
const char* targetName(Target target);

// The largest box a finger can be anywhere in (layer space), with its size in canvas points.
struct DropWindow {
    Target target;
    int index;  // table entry; for tools 0 white, 1 wall, 2 floor
    std::string picture;
    Box window;
    float canvasWidth() const;
    float canvasHeight() const { return window.height(); }
    // The smaller side, in canvas points: what a finger needs.
    float side() const;
};

// Places, trash, objects and tools, each in table order. An object that goes to its place with
// one tap is put there by its pick, so its place window is its pick window.
std::vector<DropWindow> dropWindows(const RoomContent& content, const PictureSizes& sizes);

// The window of one target, or null.
const DropWindow* findWindow(const std::vector<DropWindow>& windows, Target target, int index);

}  // namespace e2e
