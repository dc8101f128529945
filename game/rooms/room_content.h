// Everything that differs between rooms as data: pictures, position tables, counts (the sizes
// of the tables), z-orders, panel places, the dustbin's mouth, log variants and the next room.
// The room base class runs the same mechanics over any of these tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

// The spots have constructors so that a table lists only what differs from the usual. They are
// plain constants (a picture is a string literal), so a room's table is data, not code.
struct DustbinItemSpot {
    constexpr DustbinItemSpot(const char* picture_, engine::Vec2 position_,
                              std::optional<float> angle_ = std::nullopt)
        : picture(picture_), position(position_), angle(angle_) {}
    const char* picture;
    engine::Vec2 position;
    std::optional<float> angle;  // a fixed rotation instead of a random tilt
};

struct FixItemSpot {
    constexpr FixItemSpot(const char* picture_, engine::Vec2 liesAt_, engine::Vec2 belongsAt_,
                          std::optional<float> angle_ = std::nullopt, bool placedByTap_ = false)
        : picture(picture_),
          liesAt(liesAt_),
          belongsAt(belongsAt_),
          angle(angle_),
          placedByTap(placedByTap_) {}
    const char* picture;
    engine::Vec2 liesAt;
    engine::Vec2 belongsAt;
    std::optional<float> angle;  // a fixed rotation instead of a random tilt
    bool placedByTap = false;    // goes to its place with a single tap
};

struct DustPatchSpot {
    constexpr DustPatchSpot(const char* picture_, engine::Vec2 position_, bool flipped_ = false,
                            bool tilted_ = false, engine::Vec2 hintOffset_ = {})
        : picture(picture_),
          position(position_),
          flipped(flipped_),
          tilted(tilted_),
          hintOffset(hintOffset_) {}
    const char* picture;
    engine::Vec2 position;
    bool flipped = false;
    bool tilted = false;      // a random rotation in [60, 360) degrees
    engine::Vec2 hintOffset;  // the hint's shift from the patch's centre
};

// Pictures drawn in two layers around the places of some fix items (the garden's planters).
struct SceneryPiece {
    const char* picture;
    engine::Vec2 position;
    int z;
};

enum class DustHintStyle { Spin, Pulse };
enum class HudLayout { TopCorners, RightColumn };

struct RoomZOrders {
    int dustbinItem = 8;
    int fixItem = 8;
    int fixCopy = 8;
    int fixPlace = 3;
    int fixHint = 8;
    int whiteDust = 2;
    int wallDust = 3;
    int floorDust = 3;
    int dustHint = 10;
};

struct RoomContent {
    std::string background{};
    std::vector<DustbinItemSpot> dustbinItems{};
    std::vector<FixItemSpot> fixItems{};
    std::vector<DustPatchSpot> whiteDust{};  // patch k of the room is entry k - 1
    std::vector<DustPatchSpot> wallDust{};
    std::vector<DustPatchSpot> floorDust{};
    std::vector<SceneryPiece> scenery{};
    RoomZOrders z{};
    DustHintStyle dustHints = DustHintStyle::Spin;

    // Panel column: the y the slots are created at (the spare slot 1 has its own), the tools'
    // rest positions (slots 2, 3, 4) and whether their x moves with the side shift.
    float slotY = 125;
    float spareSlotY = 125;
    engine::Vec2 toolRest[3] = {{46, 65}, {46, 115}, {46, 315}};
    bool toolRestFollowsSideShift = false;
    engine::Vec2 floorToolAnchor{0, 1};

    // The dustbin's mouth (lower-left corner before the side shift, 50 by 50), where a thrown
    // item sinks to, and how fast.
    engine::Vec2 mouthCorner{36, 205};
    engine::Vec2 sinkPoint{36, 100};
    float sinkShrinkSeconds = 1.0f;

    HudLayout hud = HudLayout::TopCorners;
    bool nextButtonParked = false;  // the last room has nowhere to go

    // Log variants.
    const char* throwLog = nullptr;        // after each throw, with the new item count
    const char* placeLog = "itemcount%d";  // after each fix item is put in place, or null
    const char* touchEndLog = "BoxItemPos[%d]=Vec2(%0.2f,%0.2f);";
    int firstTouchLogNumber = 0;

    int nextLevel = 0;  // 1..7, 0 for none
};

// The seven rooms' tables, one per room file.
RoomContent kidsRoomContent();
RoomContent bedRoomContent();
RoomContent livingRoomContent();
RoomContent gardenContent();
RoomContent kitchenContent();
RoomContent bathroomContent();
RoomContent toiletContent();
