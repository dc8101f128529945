// The kitchen: a spider cleaned as a third white dust patch, one object that goes to its place
// with a single tap, fixed angles for four pieces, dirt drawn over the lying objects and under
// the trash, the tools in line with the dustbin, and a log line per throw.
#include "game/rooms/room_content.h"

RoomContent kitchenContent() {
    return {
        .background = "Kitchen_bg.png",
        .dustbinItems = {{"K_DustbinItem1.png", {589, 145}},
                         {"K_DustbinItem2.png", {328, 517}},
                         {"K_DustbinItem3.png", {589, 294}},
                         {"K_DustbinItem4.png", {176, 188}},
                         {"K_DustbinItem5.png", {766, 239}, 90.0f},
                         {"K_DustbinItem6.png", {467, 148}},
                         {"K_DustbinItem7.png", {550, 253}},
                         {"K_DustbinItem8.png", {714, 156}},
                         {"K_DustbinItem9.png", {340, 186}},
                         {"K_DustbinItem10.png", {66, 264}}},
        .fixItems = {{"Kitchen_FixItem1.png", {238, 251}, {242, 733}},
                     {"Kitchen_FixItem2.png", {300, 264}, {301, 636}},
                     {"Kitchen_FixItem3.png", {215, 169}, {219, 531}},
                     {"Kitchen_FixItem4.png", {135, 338}, {708, 622}, 0.0f},
                     {"Kitchen_FixItem5.png", {989, 296}, {631, 627}, 0.0f},
                     {"Kitchen_FixItem6.png", {972, 607}, {559, 619}, 0.0f},
                     {"Kitchen_FixItem7.png", {395, 214}, {416, 280}, std::nullopt, true},
                     {"Kitchen_FixItem8.png", {468, 350}, {759, 283}},
                     {"Kitchen_FixItem9.png", {248, 153}, {816, 543}},
                     {"Kitchen_FixItem10.png", {227, 527}, {986, 544}}},
        // The spider is white dust patch 3: one tap of the white tool, counted with the dust.
        .whiteDust = {{"Bath_WhiteDust1.png", {524, 474}, false, true},
                      {"Bath_WhiteDust1.png", {909, 419}, false, true},
                      {"K_Spider.png", {88, 592}}},
        // The first stain's hint sits 15 points left of the stain's centre.
        .wallDust = {{"Bath_WallDust1.png", {869, 705}, false, false, {-15, 0}},
                     {"Bath_WallDust2.png", {52, 512}}},
        .floorDust = {{"Bath_FloorDust1.png", {125, 167}}, {"Bath_FloorDust2.png", {913, 69}}},
        .z = {.dustbinItem = 5,
              .fixItem = 2,
              .fixCopy = 3,
              .fixHint = 10,
              .whiteDust = 4,
              .wallDust = 4,
              .floorDust = 4},
        .toolRest = {{46, 65}, {46, 65}, {46, 315}},
        .toolRestFollowsSideShift = true,
        .throwLog = "ItemCount %d",
        .touchEndLog = "pos[%d]=Vec2(%0.2f,%0.2f);",
        .nextLevel = 6,
    };
}
