#include "tests/e2e/tools/room_plan.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tests/e2e/tools/drop_windows.h"

namespace e2e {

namespace {

constexpr float kSideShift = 130;
constexpr int kMovesPerStain = 50;  // a stain at full opacity goes in 46 moves over it

// How long the game takes for what the script waits for (game seconds, with a margin).
constexpr float kScreenOpens = 3.0f;  // 0.5 s delay or pulse, fade; input 2.0 s after it starts
constexpr float kTitleInput = 2.5f;   // the title screen takes touches after 2.0 s
constexpr float kBetweenEvents = 0.05f;
constexpr float kAfterItem = 0.1f;
constexpr float kAfterWhiteHit = 2.4f;  // touch held off 2.0 s, the tool back at rest by 1.2 s
constexpr float kToolArrives = 1.6f;    // a tool slides in over 1.0 s, after a delay of up to 0.5
constexpr float kCelebration = 3.0f;

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The centre of a sprite's box from its position, anchor and picture size (upright).
engine::Vec2 boxCentre(engine::Vec2 position, engine::Vec2 anchor, engine::Size size) {
    return {position.x + (0.5f - anchor.x) * size.width,
            position.y + (0.5f - anchor.y) * size.height};
}

engine::Vec2 toolRest(const RoomContent& content, int tool) {
    engine::Vec2 rest = content.toolRest[tool];
    if (content.toolRestFollowsSideShift) rest.x -= kSideShift;
    return rest;
}

// The box centre of panel slot 2 + tool (0 white, 1 wall, 2 floor) at rest.
engine::Vec2 toolGrip(const RoomContent& content, int tool, const PictureSizes& sizes) {
    const engine::Vec2 anchors[3] = {{0.5f, 0}, {0.5f, 0.5f}, content.floorToolAnchor};
    const char* pictures[3] = {"B_PanelItem3.png", "B_PanelItem4.png", "B_PanelItem5.png"};
    return boxCentre(toolRest(content, tool), anchors[tool], sizes.of(pictures[tool]));
}

void dragTo(ScriptWriter& script, engine::Vec2 from, engine::Vec2 to) {
    script.down(onCanvas(from));
    script.wait(kBetweenEvents);
    script.move(onCanvas(to));
    script.wait(kBetweenEvents);
    script.up(onCanvas(to));
    script.wait(kAfterItem);
}

void throwTrash(ScriptWriter& script, const RoomContent& content) {
    script.comment("trash: an item hangs 100 points above the finger; its centre on the mouth");
    const engine::Vec2 mouth{content.mouthCorner.x - kSideShift + 25, content.mouthCorner.y + 25};
    for (const DustbinItemSpot& item : content.dustbinItems)
        dragTo(script, item.position, mouth - engine::Vec2{0, 100});
}

// The finger goes to the middle of the object's place window, which lies on the screen.
void putObjectsBack(ScriptWriter& script, const RoomContent& content, const PictureSizes& sizes) {
    script.comment("objects: the finger in the middle of the place window");
    const std::vector<DropWindow> windows = dropWindows(content, sizes);
    for (std::size_t j = 0; j < content.fixItems.size(); ++j) {
        const FixItemSpot& item = content.fixItems[j];
        if (item.placedByTap) {
            script.tap(onCanvas(item.liesAt));
            script.wait(kAfterItem);
        } else {
            const DropWindow* place = findWindow(windows, Target::Place, int(j));
            if (!place || place->side() <= 0)
                throw std::runtime_error(std::string("no place window for ") + item.picture);
            dragTo(script, item.liesAt, place->window.centre());
        }
    }
}

// One hit per patch: the tool's bottom edge, 100 points above the finger, on the patch's centre.
// Touch is held off after each hit, so every hit is a touch of its own.
void tapWhiteDust(ScriptWriter& script, const RoomContent& content, const PictureSizes& sizes) {
    script.comment("white dust: one hit of the first tool per patch");
    const engine::Vec2 grip = toolGrip(content, 0, sizes);
    for (const DustPatchSpot& patch : content.whiteDust) {
        script.down(onCanvas(grip));
        script.wait(kBetweenEvents);
        script.move(onCanvas(patch.position - engine::Vec2{0, 100}));
        script.wait(kBetweenEvents);
        script.up(onCanvas(patch.position - engine::Vec2{0, 100}));
        script.wait(kAfterWhiteHit);
    }
}

// All stains of a kind in one touch, so that nothing is picked once the kind is done and the
// next tool has come in. `offset` puts the tool's hit area on the stain.
void rubStains(ScriptWriter& script, engine::Vec2 grip, const std::vector<DustPatchSpot>& stains,
               engine::Vec2 offset) {
    script.down(onCanvas(grip));
    script.wait(kBetweenEvents);
    engine::Vec2 last = grip;
    for (const DustPatchSpot& stain : stains) {
        for (int i = 0; i < kMovesPerStain; ++i) {
            last = stain.position + offset + engine::Vec2{i % 2 ? 3.0f : 0.0f, 0};
            script.move(onCanvas(last));
            script.wait(1.0f / 60);
        }
    }
    script.up(onCanvas(last));
}

void cleanRoom(ScriptWriter& script, const RoomContent& content, const PictureSizes& sizes) {
    script.wait(kToolArrives);
    tapWhiteDust(script, content, sizes);
    script.comment("wall stains: the soap tool's centre 100 points above the finger");
    rubStains(script, toolGrip(content, 1, sizes), content.wallDust, {0, -100});
    script.wait(kToolArrives);
    script.comment("floor stains: the wiping area's centre 200 points below the finger");
    rubStains(script, toolGrip(content, 2, sizes), content.floorDust, {0, 200});
    script.wait(kCelebration);
}

engine::Vec2 nextButtonPlace(const RoomContent& content) {
    return content.hud == HudLayout::RightColumn ? engine::Vec2{964 + kSideShift, 508}
                                                 : engine::Vec2{964 + kSideShift, 708};
}

// The next button's usual place, tapped before the tasks in a room whose button is parked.
void playRoom(ScriptWriter& script, const RoomEntry& room, const PictureSizes& sizes) {
    script.shot(room.name + "_start.png");
    if (room.content.nextButtonParked) {
        script.comment("the next button is parked: a tap at its usual place does nothing");
        script.tap(onCanvas(nextButtonPlace(room.content)));
        script.wait(kScreenOpens);
    }
    throwTrash(script, room.content);
    putObjectsBack(script, room.content, sizes);
    cleanRoom(script, room.content, sizes);
    script.shot(room.name + "_complete.png");
}

void tapNext(ScriptWriter& script, const RoomContent& content) {
    script.comment(content.nextButtonParked ? "the usual place of the next button, once more"
                                            : "next button");
    script.tap(onCanvas(nextButtonPlace(content)));
    script.wait(kScreenOpens);
}

void openLevelScreen(ScriptWriter& script, const PictureSizes& sizes) {
    script.comment("title screen: the play button hangs from its top edge at (511, 348)");
    script.wait(kTitleInput);
    const engine::Size play = sizes.of("MS_play-button.png");
    script.tap(onCanvas({511, 348 - play.height / 2}));
    script.wait(kScreenOpens);
}

void openRoomFromLevelScreen(ScriptWriter& script, int level, const PictureSizes& sizes) {
    // Tiles hang from the middle of their top edge.
    static const engine::Vec2 tiles[7] = {{156, 724}, {520, 726}, {881, 723}, {501, 481},
                                          {144, 233}, {503, 220}, {864, 229}};
    char picture[32];
    std::snprintf(picture, sizeof picture, "Level%d.png", level);
    const engine::Size tile = sizes.of(picture);
    script.comment("level screen: the room's tile");
    script.tap(onCanvas(tiles[level - 1] - engine::Vec2{0, tile.height / 2}));
    script.wait(kScreenOpens);
}

}  // namespace

engine::Size PictureSizes::of(const std::string& picture) const {
    if (auto it = known_.find(picture); it != known_.end()) return it->second;
    std::ifstream file(dir_ + "/" + picture, std::ios::binary);
    unsigned char header[24];
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) ||
        !std::equal(signature, signature + 8, header))
        throw std::runtime_error("not a readable PNG: " + dir_ + "/" + picture);
    const engine::Size size(float(bigEndian32(header + 16)), float(bigEndian32(header + 20)));
    known_.emplace(picture, size);
    return size;
}

void ScriptWriter::comment(const std::string& text) {
    out_ << "# " << text << "\n";
}

// Six significant digits keep a one-frame wait (1/60 s) at one frame.
void ScriptWriter::wait(float seconds) {
    char line[32];
    std::snprintf(line, sizeof line, "wait %.6g\n", seconds);
    out_ << line;
}

void ScriptWriter::point(const char* command, engine::Vec2 p) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %.2f %.2f\n", command, p.x, p.y);
    out_ << line;
}

void ScriptWriter::down(engine::Vec2 p) {
    point("down", p);
}
void ScriptWriter::move(engine::Vec2 p) {
    point("move", p);
}
void ScriptWriter::up(engine::Vec2 p) {
    point("up", p);
}
void ScriptWriter::tap(engine::Vec2 p) {
    point("tap", p);
}
void ScriptWriter::keyBack() {
    out_ << "key back\n";
}
void ScriptWriter::shot(const std::string& file) {
    out_ << "shot " << file << "\n";
}

std::vector<RoomEntry> rooms() {
    return {{1, "kids_room", kidsRoomContent()},     {2, "bed_room", bedRoomContent()},
            {3, "living_room", livingRoomContent()}, {4, "garden", gardenContent()},
            {5, "kitchen", kitchenContent()},        {6, "bathroom", bathroomContent()},
            {7, "toilet", toiletContent()}};
}

engine::Vec2 onCanvas(engine::Vec2 layer) {
    return {512 + 0.8f * (layer.x - 512), layer.y};
}

void writeRoomScript(ScriptWriter& script, const RoomEntry& room, const PictureSizes& sizes) {
    script.comment("Generated by tests/e2e/tools/room_script from the room's content table.");
    script.comment("Plays the " + room.name + " to completion from the level screen.");
    openLevelScreen(script, sizes);
    openRoomFromLevelScreen(script, room.level, sizes);
    playRoom(script, room, sizes);
    if (room.content.nextButtonParked) {
        tapNext(script, room.content);
        script.shot(room.name + "_end.png");
    }
}

void writeWholeGameScript(ScriptWriter& script, const PictureSizes& sizes) {
    script.comment("Generated by tests/e2e/tools/room_script from the rooms' content tables.");
    script.comment("From the title through all seven rooms by their next buttons.");
    openLevelScreen(script, sizes);
    openRoomFromLevelScreen(script, 1, sizes);
    for (const RoomEntry& room : rooms()) {
        playRoom(script, room, sizes);
        tapNext(script, room.content);
    }
    script.shot("whole_game_end.png");
}

void writeBackAfterNextScript(ScriptWriter& script, const PictureSizes& sizes) {
    const RoomEntry garden = rooms()[3];
    script.comment("Generated by tests/e2e/tools/room_script from the rooms' content tables.");
    script.comment("The back key pressed during the next button's 0.4 s pulse wins: the level");
    script.comment("screen stays, and the garden's next room never opens.");
    openLevelScreen(script, sizes);
    openRoomFromLevelScreen(script, garden.level, sizes);
    playRoom(script, garden, sizes);
    script.comment("next button, and the back key 0.1 s later");
    script.tap(onCanvas(nextButtonPlace(garden.content)));
    script.wait(0.1f);
    script.keyBack();
    script.wait(kScreenOpens);
    script.shot("back_after_next.png");
    openRoomFromLevelScreen(script, 3, sizes);
    script.keyBack();
    script.wait(kScreenOpens);
}

}  // namespace e2e
