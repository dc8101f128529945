// How the end-to-end scripts play a room: which canvas points to touch, in which order, and how
// long to wait for the room's slides and holds. Built from a room's content table.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/rooms/room_content.h"

namespace e2e {

// Sizes of the asset pictures, read from the PNG headers.
class PictureSizes {
public:
    explicit PictureSizes(std::string assetDir) : dir_(std::move(assetDir)) {}
    engine::Size of(const std::string& picture) const;  // throws when missing or not a PNG

private:
    std::string dir_;
    mutable std::map<std::string, engine::Size> known_;
};

// Script commands with canvas points, two decimals, one a line.
class ScriptWriter {
public:
    explicit ScriptWriter(std::ostream& out) : out_(out) {}
    void comment(const std::string& text);
    void wait(float seconds);
    void down(engine::Vec2 canvas);
    void move(engine::Vec2 canvas);
    void up(engine::Vec2 canvas);
    void tap(engine::Vec2 canvas);
    void keyBack();
    void shot(const std::string& file);

private:
    void point(const char* command, engine::Vec2 p);
    std::ostream& out_;
};

struct RoomEntry {
    int level;         // 1..7
    std::string name;  // file stem: bed_room, living_room, ...
    RoomContent content;
};

// The seven rooms in level order.
std::vector<RoomEntry> rooms();

// Where a point of a room or screen layer shows on the canvas (the tall-screen squeeze).
engine::Vec2 onCanvas(engine::Vec2 layer);

// From the level screen: taps the room's tile, waits for the room, plays every task in turn and
// takes a picture at the start and at the end.
void writeRoomScript(ScriptWriter& script, const RoomEntry& room, const PictureSizes& sizes);
// From the title through all seven rooms by their next buttons.
void writeWholeGameScript(ScriptWriter& script, const PictureSizes& sizes);
// Plays the garden, taps its next button and presses back during the button's pulse; then, on
// the level screen, opens the living room and goes back once more.
void writeBackAfterNextScript(ScriptWriter& script, const PictureSizes& sizes);

}  // namespace e2e
