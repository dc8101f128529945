// The toilet, the last room: the bathroom in a new background, with its objects lying and
// belonging elsewhere, and a next button parked out of reach, for there is no room after it.
#include "game/rooms/room_content.h"

RoomContent toiletContent() {
    RoomContent content = bathroomContent();
    content.background = "BgToilet.png";
    content.fixItems = {{"Bathroom_FixItem1.png", {925, 283}, {1000, 105}},
                        {"Bathroom_FixItem2.png", {144, 266}, {900, 586}},
                        {"Bathroom_FixItem3.png", {321, 108}, {989, 643}},
                        {"Bathroom_FixItem4.png", {535, 134}, {882, 74}},
                        {"Bathroom_FixItem5.png", {232, 102}, {808, 327}},
                        {"Bathroom_FixItem6.png", {23, 366}, {994, 533}},
                        {"Bathroom_FixItem7.png", {382, 109}, {989, 297}},
                        {"Bathroom_FixItem8.png", {616, 271}, {859, 327}},
                        {"Bathroom_FixItem9.png", {131, 100}, {900, 324}},
                        {"Bathroom_FixItem10.png", {529, 268}, {978, 337}}};
    content.nextButtonParked = true;
    content.nextLevel = 0;
    return content;
}
