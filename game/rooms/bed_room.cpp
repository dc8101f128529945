// The bed room: the reference room's frame with its own pictures and places, the dustbin
// column 20 points higher, tilted white dust, every patch under the place markers and no log
// line when an object is put back.
#include "game/rooms/room_content.h"

// Gives the room its pictures, places and goals as plain data. A fix item names the point where it
// lies and then the point where it belongs: the first object starts at (236, 256) and must reach
// (87, 285). No entry sets an angle, so the tilts drawn by randomTilt stay. The lengths of the
// dustbin and dust tables are also the targets that the counters are compared with, ten items to
// throw away and four patches of each dust kind, so a new entry there is one more thing to clean.
// Fields left out here keep the defaults of RoomContent.
RoomContent bedRoomContent() {
    return {
        .background = "B_bg.png",
        .dustbinItems = {{"Bed_DustbinItem1.png", {682, 306}},
                         {"Bed_DustbinItem2.png", {857, 527}},
                         {"Bed_DustbinItem3.png", {691, 409}},
                         {"Bed_DustbinItem4.png", {493, 295}},
                         {"Bed_DustbinItem5.png", {681, 242}},
                         {"Bed_DustbinItem6.png", {602, 227}},
                         {"Bed_DustbinItem7.png", {405, 232}},
                         {"Bed_DustbinItem8.png", {319, 230}},
                         {"Bed_DustbinItem9.png", {547, 230}},
                         {"Bed_DustbinItem10.png", {791, 191}}},
        .fixItems = {{"Bed_BoxItem1.png", {236, 256}, {87, 285}},
                     {"Bed_BoxItem2.png", {137, 117}, {589, 308}},
                     {"Bed_BoxItem3.png", {834, 357}, {576, 487}},
                     {"Bed_BoxItem4.png", {962, 499}, {49, 618}},
                     {"Bed_BoxItem5.png", {877, 256}, {233, 400}},
                     {"Bed_BoxItem6.png", {915, 218}, {940, 478}},
                     {"Bed_BoxItem7.png", {854, 159}, {1011, 483}},
                     {"Bed_BoxItem8.png", {987, 149}, {442, 502}},
                     {"Bed_BoxItem9.png", {691, 125}, {422, 314}},
                     {"Bed_BoxItem10.png", {576, 130}, {778, 373}}},
        .whiteDust = {{"Bath_WhiteDust1.png", {82, 607}, false, true},
                      {"Bath_WhiteDust2.png", {293, 500}, false, true},
                      {"Bath_WhiteDust3.png", {508, 652}, false, true},
                      {"Bath_WhiteDust4.png", {944, 663}, false, true}},
        .wallDust = {{"Bath_WallDust1.png", {73, 421}},
                     {"Bath_WallDust2.png", {288, 544}},
                     {"Bath_WallDust3.png", {574, 530}},
                     {"Bath_WallDust4.png", {816, 558}}},
        .floorDust = {{"Bath_FloorDust1.png", {179, 56}},
                      {"Bath_FloorDust2.png", {452, 178}},
                      {"Bath_FloorDust3.png", {736, 32}},
                      {"Bath_FloorDust4.png", {406, 291}}},
        .z = {.whiteDust = 2, .wallDust = 2, .floorDust = 2},
        .slotY = 145,
        .spareSlotY = 145,
        .toolRest = {{46, 95}, {46, 115}, {46, 315}},
        .placeLog = nullptr,
        .nextLevel = 3,
    };
}
