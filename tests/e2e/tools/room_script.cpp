// Writes the end-to-end input scripts that play the rooms to completion, from the rooms' own
// content tables, so that the scripts follow the tables when a number changes. The scripts are
// committed; this program only makes them again:
//   room_script ASSET_DIR OUT_DIR
// writes OUT_DIR/<room>.script for the six rooms after the kids room, OUT_DIR/whole_game.script
// and OUT_DIR/back_after_next.script.
//   room_script --windows ASSET_DIR
// prints each room's drop and pick windows (canvas points) as a table, for review.
//
// Every touch is aimed at a point that is right whatever an item's random tilt: an item's centre
// to pick it, the point that puts its centre (or the carried copy's centre) on its target, a
// tool's box centre at rest. Rooms are squeezed to 0.8 in x about x = 512 and their dustbin
// column shifted by 130 points, as launch sets the tall-screen layout on every device.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/tools/drop_windows.h"
#include "tests/e2e/tools/room_plan.h"

namespace {

void printWindows(const e2e::PictureSizes& sizes) {
    for (const e2e::RoomEntry& room : e2e::rooms()) {
        std::printf("%s\n| target | entry | picture | window (w x h) |\n|---|---|---|---|\n",
                    room.name.c_str());
        for (const e2e::DropWindow& w : e2e::dropWindows(room.content, sizes))
            std::printf("| %s | %d | %s | %.1f x %.1f |\n", e2e::targetName(w.target), w.index,
                        w.picture.c_str(), w.canvasWidth(), w.canvasHeight());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: room_script ASSET_DIR OUT_DIR | room_script --windows ASSET_DIR\n";
        return 2;
    }
    try {
        if (std::string(argv[1]) == "--windows") {
            printWindows(e2e::PictureSizes(argv[2]));
            return 0;
        }
        const e2e::PictureSizes sizes(argv[1]);
        const std::string out = argv[2];
        for (const e2e::RoomEntry& room : e2e::rooms()) {
            if (room.level == 1) continue;  // the kids room's script is its own developer's
            std::ofstream file(out + "/" + room.name + ".script");
            e2e::ScriptWriter script(file);
            e2e::writeRoomScript(script, room, sizes);
            if (!file) throw std::runtime_error("cannot write " + room.name + ".script");
        }
        const std::pair<const char*, void (*)(e2e::ScriptWriter&, const e2e::PictureSizes&)>
            flows[] = {{"whole_game", e2e::writeWholeGameScript},
                       {"back_after_next", e2e::writeBackAfterNextScript}};
        for (const auto& [name, write] : flows) {
            std::ofstream file(out + "/" + name + ".script");
            e2e::ScriptWriter script(file);
            write(script, sizes);
            if (!file) throw std::runtime_error(std::string("cannot write ") + name + ".script");
        }
    } catch (const std::exception& e) {
        std::cerr << "room_script: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
