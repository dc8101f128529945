#include "room_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/pictures/picture.h"
#include "engine/pictures/picture_cache.h"
#include "engine/services/file_locator.h"
#include "game/app/globals.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Stand-in sizes by kind of picture, roughly those of the art.
engine::Size standInSize(const std::string& name) {
    if (name.find("bg") != std::string::npos || name.find("Background") != std::string::npos)
        return {1024, 768};
    // Must come before the prefix test below, which also matches these two names and would give
    // them 70 by 110.
    if (name == "B_PanelItem1.png" || name == "B_PanelItem1_1.png") return {92, 216};
    if (name.rfind("B_PanelItem", 0) == 0) return {70, 110};
    if (name == "Indication1.png") return {100, 100};
    if (name.rfind("setting_", 0) == 0 || name == "video ads.png") return {90, 90};
    // Names with "Dustbin" also contain "Dust", so they are excluded here and fall through to 70
    // by 70.
    if (name.find("Dust") != std::string::npos && name.find("Dustbin") == std::string::npos)
        return {110, 110};
    return {70, 70};
}

const char* const kSounds[] = {"TapItem.mp3",         "TapButton.mp3", "put in dust bin.mp3",
                               "rock pieces put.mp3", "tree tap.mp3",  "soap rub.mp3",
                               "perfume.mp3",         "ViewDone.mp3",  "Sparkle_2.mp3",
                               "Sparkle_3.mp3",       "Sparkle_4.mp3"};

}  // namespace

void RoomFixture::SetUp() {
    GameHarness::SetUp();
    // The layout flag is a global; a derived fixture that wants the tall screen sets it after this
    // call and before open().
    isIphone5 = false;
    provideStandIns();
}

void RoomFixture::TearDown() {
    scene_.reset();
    // Points into the scene without owning it, so it is cleared along with scene_.
    room_ = nullptr;
    isIphone5 = false;
    GameHarness::TearDown();
}

void RoomFixture::provideStandIns() {
    auto& files = director().files();
    std::vector<std::string> pictures = {
        "Indication1.png",  "B_PanelItem1.png", "B_PanelItem1_1.png",
        "B_PanelItem3.png", "B_PanelItem4.png", "B_PanelItem5.png",
        "setting_Menu.png", "video ads.png",    "setting_next.png"};
    for (int level = 1; level <= 7; ++level) {
        static RoomContent (*const kTables[])() = {
            kidsRoomContent, bedRoomContent,  livingRoomContent, gardenContent,
            kitchenContent,  bathroomContent, toiletContent};
        const RoomContent c = kTables[level - 1]();
        pictures.push_back(c.background);
        for (auto& s : c.dustbinItems) pictures.push_back(s.picture);
        for (auto& s : c.fixItems) pictures.push_back(s.picture);
        for (auto* kind : {&c.whiteDust, &c.wallDust, &c.floorDust})
            for (auto& s : *kind) pictures.push_back(s.picture);
        for (auto& s : c.scenery) pictures.push_back(s.picture);
    }
    for (const std::string& name : pictures) {
        if (!files.fullPath(name).empty()) continue;
        const engine::Size s = standInSize(name);
        director().pictures().add(
            name, engine::makeRef<engine::Picture>(name, static_cast<int>(s.width),
                                                   static_cast<int>(s.height), nullptr));
    }
    // The recording backend never decodes a sound; it only needs a file to be found.
    const std::filesystem::path sounds = std::filesystem::path(dataDir()) / "stand-in-sounds";
    std::filesystem::create_directories(sounds);
    for (const char* name : kSounds)
        if (files.fullPath(name).empty()) std::ofstream(sounds / name) << "stand-in";
    // Added once the files exist, so that lookups by bare name find them.
    files.addSearchPath(sounds.string());
}

// Returns without waiting out the input delay, which lets a test time events from the room's first
// frame.
Room& RoomFixture::open(int level) {
    scene_ = createRoomScene(level);
    EXPECT_TRUE(scene_);
    EXPECT_EQ(scene_->children().size(), 1u);
    room_ = dynamic_cast<Room*>(scene_->children().at(0).get());
    EXPECT_NE(room_, nullptr);
    runScene(scene_.get());
    return *room_;
}

Room& RoomFixture::openReady(int level) {
    Room& r = open(level);
    advance(kInputDelay + 0.1f);
    return r;
}

void RoomFixture::press(Vec2 layer) {
    down(canvas(layer));
    frames(1);
}

void RoomFixture::slide(Vec2 layer) {
    move(canvas(layer));
    frames(1);
}

void RoomFixture::lift(Vec2 layer) {
    up(canvas(layer));
    frames(1);
}

bool RoomFixture::onScreen(Vec2 layer) {
    const Vec2 c = canvas(layer);
    const engine::Size size = director().canvasSize();
    return c.x >= 1 && c.y >= 1 && c.x <= size.width - 1 && c.y <= size.height - 1;
}

// Searches a 17 by 17 grid outwards from the middle, ring by ring, and returns the first point
// that is on screen and outside all the avoided boxes. For a box 70 wide the step is 70/17, about
// 4.1, so ring 8 ends about 33 from the middle, still inside the half width of 35.
Vec2 RoomFixture::freePointIn(const Rect& box, const std::vector<Rect>& avoid) {
    const Vec2 mid = centre(box);
    constexpr int kSteps = 8;
    for (int ring = 0; ring <= kSteps; ++ring)
        for (int ix = -ring; ix <= ring; ++ix)
            for (int iy = -ring; iy <= ring; ++iy) {
                // Inner points were already tried by smaller rings.
                if (std::max(std::abs(ix), std::abs(iy)) != ring) continue;
                const Vec2 p{mid.x + ix * box.size.width / (2.0f * kSteps + 1),
                             mid.y + iy * box.size.height / (2.0f * kSteps + 1)};
                if (!onScreen(p)) continue;
                bool blocked = false;
                for (const Rect& r : avoid) blocked = blocked || r.contains(p);
                if (!blocked) return p;
            }
    // With no free point the middle is returned even if it is covered or off screen.
    return mid;
}

// The boxes are a snapshot; take them again after a tool has moved.
std::vector<Rect> RoomFixture::buttonAndToolBoxes() const {
    std::vector<Rect> boxes = {room_->MenuButton->boundingBox(), room_->VideoButton->boundingBox(),
                               room_->NextButton->boundingBox()};
    for (int t = Room::kWhiteTool; t <= Room::kFloorTool; ++t)
        boxes.push_back(room_->PanelItem[t]->boundingBox());
    return boxes;
}

// The limit, in simulated seconds, ends the wait for a node whose action repeats forever.
void RoomFixture::waitUntilIdle(const engine::Node& node, float limit) {
    for (float waited = 0; node.numberOfRunningActions() > 0 && waited < limit; waited += kStep)
        frames(1);
}
