// The garden: two planters (kabats) drawn in two layers around eight of the places, two patches
// of each dust kind, one object lying upright, a mouth further up and left, a quicker and
// shallower sink, the tools in line with the dustbin, and a log line per throw and per place.
#include "game/rooms/room_content.h"
#include "game/rooms/rooms.h"

RoomContent gardenContent() {
    const engine::Vec2 kabat1{523, 114};
    const engine::Vec2 kabat2{549, 245};
    return {
        .background = "Gardenbg.png",
        .dustbinItems = {{"Garden_DustbinDust1.png", {223, 183}},
                         {"Garden_DustbinDust2.png", {977, 183}},
                         {"Garden_DustbinDust3.png", {790, 232}},
                         {"Garden_DustbinDust4.png", {254, 385}},
                         {"Garden_DustbinDust5.png", {888, 376}},
                         {"Garden_DustbinDust6.png", {425, 439}},
                         {"Garden_DustbinDust7.png", {721, 239}},
                         {"Garden_DustbinDust8.png", {461, 311}},
                         {"Garden_DustbinDust9.png", {244, 476}},
                         {"Garden_DustbinDust10.png", {876, 524}}},
        // Places 0 to 3 lie around kabat 1, places 4 to 7 around kabat 2.
        .fixItems = {{"Garden_BoxItem1.png", {685, 432}, {572, 127}},
                     {"Garden_BoxItem2.png", {194, 121}, {531, 134}},
                     {"Garden_BoxItem3.png", {221, 316}, {480, 130}},
                     {"Garden_BoxItem4.png", {790, 427}, {565, 129}},
                     {"Garden_BoxItem5.png", {777, 127}, {569, 280}},
                     {"Garden_BoxItem6.png", {573, 479}, {529, 276}},
                     {"Garden_BoxItem7.png", {366, 430}, {489, 267}},
                     {"Garden_BoxItem8.png", {971, 603}, {602, 290}, 0.0f},
                     {"Garden_BoxItem9.png", {747, 518}, {691, 203}},
                     {"Garden_BoxItem10.png", {103, 466}, {721, 160}}},
        .whiteDust = {{"Bath_WhiteDust1.png", {441, 672}, false, true},
                      {"Bath_WhiteDust1.png", {237, 690}, false, true}},
        .wallDust = {{"Bath_WallDust3.png", {230, 474}}, {"Bath_WallDust4.png", {857, 453}}},
        .floorDust = {{"Bath_FloorDust1.png", {633, 338}}, {"Bath_FloorDust2.png", {292, 108}}},
        // Back pictures under the place markers (z 3), front pictures over them.
        .scenery = {{"Garden_Kabat1_1.png", kabat1, 2},
                    {"Garden_Kabat1_2.png", kabat1, 4},
                    {"Garden_Kabat2_1.png", kabat2, 2},
                    {"Garden_Kabat2_2.png", kabat2, 4}},
        .z = {.whiteDust = 2, .wallDust = 2, .floorDust = 2, .dustHint = 14},
        .toolRest = {{46, 65}, {46, 65}, {46, 315}},
        .toolRestFollowsSideShift = true,
        .floorToolAnchor = {0.5f, 1},
        .mouthCorner = {32, 215},
        .sinkPoint = {36, 180},
        .sinkShrinkSeconds = 0.5f,
        .throwLog = "ItemCount %d",
        .placeLog = "BoxItemCount%d",
        .touchEndLog = "pos[%d]=Vec2(%0.2f,%0.2f);",
        .nextLevel = 5,
    };
}

// The planters are scenery in the table (the back and front picture of kabat 1, then of kabat 2);
// the garden also keeps them by name, [kabat][layer].
void Garden::sceneryCreated(std::size_t index, engine::Sprite* piece) {
    if (index < 4) Kabat[1 + index / 2][1 + index % 2] = piece;
}
