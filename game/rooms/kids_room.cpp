// The Kids room: the reference room. Every mechanic runs with the base's numbers; only the
// pictures and the places are its own, and the fourth white patch is drawn mirrored.
#include "game/rooms/room_content.h"

// Once handed to Room, the table is accepted by init() only while each item list holds at most 50
// entries, white dust at most 9, and wall and floor dust at most 29 each. The list sizes also set
// the goal: isComplete() waits for 10 thrown items, 10 placed objects and 4 patches of each dust,
// so a new row is a new task. declareRoom() finds the level by the background name, which must
// differ from the other rooms'.
RoomContent kidsRoomContent() {
    // Designated initializers have to keep the member order of RoomContent, and members not named
    // here keep their defaults. In fixItems the first point is where the object lies, the second
    // where it belongs: object 1 goes from (492, 156) to (750, 222).
    return {
        .background = "Kids_bg.png",
        .dustbinItems = {{"Kids_DustbinItems1.png", {294, 539}},
                         {"Kids_DustbinItems2.png", {595, 304}},
                         {"Kids_DustbinItems3.png", {192, 288}},
                         {"Kids_DustbinItems4.png", {352, 320}},
                         {"Kids_DustbinItems5.png", {238, 214}},
                         {"Kids_DustbinItems6.png", {149, 168}},
                         {"Kids_DustbinItems7.png", {678, 233}},
                         {"Kids_DustbinItems8.png", {204, 397}},
                         {"Kids_DustbinItems9.png", {816, 217}},
                         {"Kids_DustbinItems10.png", {920, 182}}},
        .fixItems = {{"Kids_FixItem1.png", {492, 156}, {750, 222}},
                     {"Kids_FixItem2.png", {258, 146}, {504, 326}},
                     {"Kids_FixItem3.png", {750, 161}, {418, 229}},
                     {"Kids_FixItem4.png", {961, 129}, {206, 191}},
                     {"Kids_FixItem5.png", {838, 99}, {234, 70}},
                     {"Kids_FixItem6.png", {912, 482}, {176, 549}},
                     {"Kids_FixItem7.png", {38, 96}, {345, 670}},
                     {"Kids_FixItem8.png", {941, 707}, {38, 376}},
                     {"Kids_FixItem9.png", {422, 564}, {768, 501}},
                     {"Kids_FixItem10.png", {563, 167}, {518, 557}}},
        .whiteDust = {{"Bath_WhiteDust1.png", {815, 683}},
                      {"Bath_WhiteDust2.png", {480, 382}},
                      {"Bath_WhiteDust3.png", {42, 552}},
                      {"Bath_WhiteDust4.png", {999, 370}, true}},
        .wallDust = {{"Bath_WallDust1.png", {326, 625}},
                     {"Bath_WallDust1.png", {701, 531}},
                     {"Bath_WallDust1.png", {149, 385}},
                     {"Bath_WallDust1.png", {781, 353}}},
        .floorDust = {{"Kids_FloorDust1.png", {163, 99}},
                      {"Kids_FloorDust2.png", {806, 104}},
                      {"Kids_FloorDust3.png", {455, 104}},
                      {"Kids_FloorDust4.png", {635, 52}}},
        .nextLevel = 2,
    };
}
