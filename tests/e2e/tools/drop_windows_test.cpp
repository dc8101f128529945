// The windows a finger has in each room: where it can put each object in its place, and pick
// each piece of trash, each object and each tool, worked out from the rooms' tables and the
// committed pictures' sizes, in the layout launch uses (tall screen). A picture that shrinks a
// window below 40 by 40 canvas points, or below its listed figure, fails here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/e2e/tools/drop_windows.h"

namespace {

using e2e::DropWindow;
using e2e::Target;

constexpr float kFinger = 40;  // canvas points each way

// Pictures of chosen sizes, as bare PNG headers (all the window work reads) in a fresh folder.
class FakePack {
public:
    explicit FakePack(const std::map<std::string, engine::Size>& sizes) {
        dir_ = std::filesystem::temp_directory_path() /
               ("tidy-drop-windows-" + std::to_string(::getpid()) + "-" + std::to_string(++n_));
        std::filesystem::create_directories(dir_);
        std::map<std::string, engine::Size> all = {{"setting_Menu.png", {90, 90}},
                                                   {"video ads.png", {90, 90}},
                                                   {"B_PanelItem3.png", {74, 172}},
                                                   {"B_PanelItem4.png", {92, 70}},
                                                   {"B_PanelItem5.png", {66, 222}}};
        for (const auto& [name, size] : sizes) all[name] = size;
        for (const auto& [name, size] : all) write(name, size);
    }
    ~FakePack() { std::filesystem::remove_all(dir_); }
    std::string dir() const { return dir_.string(); }

private:
    void write(const std::string& name, engine::Size size) {
        unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        const uint32_t w = uint32_t(size.width), h = uint32_t(size.height);
        for (int i = 0; i < 4; ++i) {
            header[16 + i] = uint8_t(w >> (24 - 8 * i));
            header[20 + i] = uint8_t(h >> (24 - 8 * i));
        }
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<char*>(header), 24);
    }
    std::filesystem::path dir_;
    static inline int n_ = 0;
};

// A room with nothing in it but what a case adds; its tools rest far from everything.
RoomContent emptyRoom() {
    RoomContent room;
    room.toolRest[0] = room.toolRest[1] = room.toolRest[2] = {-60, 400};
    room.toolRestFollowsSideShift = false;
    return room;
}

const DropWindow& windowOf(const std::vector<DropWindow>& all, Target target, int index) {
    const DropWindow* w = e2e::findWindow(all, target, index);
    if (!w) throw std::runtime_error("no such window");
    return *w;
}

// Canvas x of a layer x on the tall screen (squeezed to 0.8 about x = 512).
float canvasX(float layerX) {
    return 512 + 0.8f * (layerX - 512);
}

TEST(DropWindowWork, APlaceNearTheBottomEdgeLeavesAThinStrip) {
    // The Kids room's car as it was: placed at y 70, 76 points tall, carried 100 points up.
    FakePack pack({{"car.png", {112, 76}}});
    RoomContent room = emptyRoom();
    room.fixItems = {{"car.png", {838, 99}, {234, 70}}};
    const auto all = e2e::dropWindows(room, e2e::PictureSizes(pack.dir()));
    const DropWindow& place = windowOf(all, Target::Place, 0);
    EXPECT_FLOAT_EQ(place.window.y0, 0);  // the screen's bottom edge
    EXPECT_FLOAT_EQ(place.window.y1, 8);
    EXPECT_FLOAT_EQ(place.canvasWidth(), 112 * 0.8f);
    EXPECT_FLOAT_EQ(place.side(), 8);
}

TEST(DropWindowWork, TiltedTrashIsSureOnlyInItsSmallerSquareAndAnEarlierPieceWins) {
    FakePack pack({{"long.png", {60, 120}}, {"next.png", {80, 80}}});
    RoomContent room = emptyRoom();
    room.dustbinItems = {
        {"long.png", {300, 300}}, {"next.png", {380, 300}}, {"next.png", {600, 300}, 0.0f}};
    const auto all = e2e::dropWindows(room, e2e::PictureSizes(pack.dir()));
    const DropWindow& first = windowOf(all, Target::Trash, 0);
    EXPECT_FLOAT_EQ(first.window.width(), 60);  // any tilt covers the 60 by 60 square
    EXPECT_FLOAT_EQ(first.window.height(), 60);
    // The first piece, turned, reaches half its diagonal (67.1) from its centre: x 367.1.
    const DropWindow& second = windowOf(all, Target::Trash, 1);
    EXPECT_NEAR(second.window.x0, 300 + std::hypot(60.0f, 120.0f) / 2, 0.01);
    EXPECT_FLOAT_EQ(second.window.x1, 420);
    // A piece with a fixed angle is hit through its own box.
    EXPECT_FLOAT_EQ(windowOf(all, Target::Trash, 2).window.width(), 80);
}

TEST(DropWindowWork, TheHeadUpButtonsAndTheScreenEdgesAreLeftOut) {
    FakePack pack({{"tall.png", {100, 200}}});
    RoomContent room = emptyRoom();
    // Its window would run from y 608 to 808, over the menu button and off the top.
    room.fixItems = {{"tall.png", {500, 300}, {-70, 808}}};
    const auto all = e2e::dropWindows(room, e2e::PictureSizes(pack.dir()));
    const e2e::Box w = windowOf(all, Target::Place, 0).window;
    EXPECT_FLOAT_EQ(w.y0, 608);
    EXPECT_FLOAT_EQ(w.y1, 663);  // the menu button's box starts at 708 - 45
    EXPECT_FLOAT_EQ(w.x0, -120);
    EXPECT_FLOAT_EQ(w.x1, -20);
}

TEST(DropWindowWork, AToolUnderALyingObjectIsPickedOnlyBesideIt) {
    FakePack pack({{"toy.png", {60, 80}}});
    RoomContent room = emptyRoom();
    room.toolRest[1] = {200, 200};  // the soap tool, 92 by 70 about its centre
    room.fixItems = {{"toy.png", {160, 200}, {600, 600}}};
    const auto all = e2e::dropWindows(room, e2e::PictureSizes(pack.dir()));
    const e2e::Box w = windowOf(all, Target::Tool, 1).window;
    EXPECT_FLOAT_EQ(w.x0, 160 + 50);  // the toy reaches 50 points from its centre at any tilt
    EXPECT_FLOAT_EQ(w.x1, 246);
}

TEST(DropWindowWork, AnObjectPlacedByATapHasItsPickWindowAsItsPlace) {
    FakePack pack({{"bowl.png", {100, 90}}});
    RoomContent room = emptyRoom();
    room.fixItems = {{"bowl.png", {400, 300}, {416, 60}, std::nullopt, true}};
    const auto all = e2e::dropWindows(room, e2e::PictureSizes(pack.dir()));
    const e2e::Box place = windowOf(all, Target::Place, 0).window;
    const e2e::Box pick = windowOf(all, Target::Object, 0).window;
    EXPECT_FLOAT_EQ(place.x0, pick.x0);
    EXPECT_FLOAT_EQ(place.y0, pick.y0);
    EXPECT_FLOAT_EQ(place.y0, 255);
}

// Windows the rooms' layout keeps below 40 by 40 canvas points, with the figure they have: what
// is left of a box that, at some tilts, a piece lying close by covers.
struct Shortfall {
    const char* room;
    Target target;
    int index;
    float width, height;
};
const Shortfall kLayoutCases[] = {
    // The spinning top lies across the rests of the first two tools (a touch there picks both,
    // and the top is carried); at its smallest it leaves the soap tool this strip.
    {"kids_room", Target::Tool, 1, 73.6f, 18.6f},
    // The pan, the pot, the ladle and the honey jar lie within 100 points of each other.
    {"kitchen", Target::Object, 1, 34.5f, 72.0f},
    {"kitchen", Target::Object, 8, 36.7f, 103.1f},
};

const Shortfall* listedCase(const std::string& room, const DropWindow& w) {
    for (const Shortfall& c : kLayoutCases)
        if (room == c.room && c.target == w.target && c.index == w.index) return &c;
    return nullptr;
}

std::string describe(const std::string& room, const DropWindow& w) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %s %d (%s): %.1f x %.1f", room.c_str(),
                  e2e::targetName(w.target), w.index, w.picture.c_str(), w.canvasWidth(),
                  w.canvasHeight());
    return text;
}

class RoomWindows : public ::testing::TestWithParam<e2e::RoomEntry> {
protected:
    e2e::PictureSizes sizes{TIDY_ASSET_DIR};
};

TEST_P(RoomWindows, EveryWindowIsAtLeast40PointsOrItsListedFigure) {
    const e2e::RoomEntry& room = GetParam();
    for (const DropWindow& w : e2e::dropWindows(room.content, sizes)) {
        const Shortfall* listed = listedCase(room.name, w);
        const float needW = listed ? listed->width - 0.05f : kFinger;
        const float needH = listed ? listed->height - 0.05f : kFinger;
        EXPECT_GE(w.canvasWidth(), needW) << describe(room.name, w);
        EXPECT_GE(w.canvasHeight(), needH) << describe(room.name, w);
        if (listed) {
            EXPECT_LT(std::min(w.canvasWidth(), w.canvasHeight()), kFinger)
                << describe(room.name, w) << " reaches 40 points: take it off the list";
        }
    }
}

// The menu and video buttons' boxes in the room layer, from the head-up layout of the room.
std::vector<e2e::Box> buttonBoxes(const RoomContent& content, const e2e::PictureSizes& sizes) {
    const bool column = content.hud == HudLayout::RightColumn;
    const engine::Vec2 at[2] = {column ? engine::Vec2{1094, 708} : engine::Vec2{-70, 708},
                                column ? engine::Vec2{1094, 608} : engine::Vec2{30, 708}};
    const char* pictures[2] = {"setting_Menu.png", "video ads.png"};
    std::vector<e2e::Box> boxes;
    for (int i = 0; i < 2; ++i) {
        const engine::Size s = sizes.of(pictures[i]);
        boxes.push_back({at[i].x - s.width / 2, at[i].y - s.height / 2, at[i].x + s.width / 2,
                         at[i].y + s.height / 2});
    }
    return boxes;
}

// A check of the place windows from the rule itself: with the finger at any corner of the
// window, on the canvas and off the buttons, the copy 100 points up holds the place point.
TEST_P(RoomWindows, TheFingerAnywhereInAPlaceWindowPutsTheObjectInPlace) {
    const e2e::RoomEntry& room = GetParam();
    const auto all = e2e::dropWindows(room.content, sizes);
    const auto buttons = buttonBoxes(room.content, sizes);
    for (std::size_t j = 0; j < room.content.fixItems.size(); ++j) {
        const FixItemSpot& item = room.content.fixItems[j];
        if (item.placedByTap) continue;
        const engine::Size size = sizes.of(item.picture);
        const e2e::Box w = windowOf(all, Target::Place, int(j)).window;
        for (const e2e::Box& button : buttons)
            EXPECT_FALSE(w.overlaps(button)) << room.name << " object " << j;
        for (engine::Vec2 f : {engine::Vec2{w.x0, w.y0}, engine::Vec2{w.x1, w.y0},
                               engine::Vec2{w.x0, w.y1}, engine::Vec2{w.x1, w.y1}}) {
            EXPECT_LE(std::fabs(f.x - item.belongsAt.x), size.width / 2 + 0.01f)
                << room.name << " object " << j;
            EXPECT_LE(std::fabs(f.y + 100 - item.belongsAt.y), size.height / 2 + 0.01f)
                << room.name << " object " << j;
            EXPECT_GE(canvasX(f.x), -0.01f) << room.name << " object " << j;
            EXPECT_LE(canvasX(f.x), 1024.01f) << room.name << " object " << j;
            EXPECT_GE(f.y, 0) << room.name << " object " << j;
            EXPECT_LE(f.y, 768) << room.name << " object " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWindows, ::testing::ValuesIn(e2e::rooms()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace e2e {
void PrintTo(const RoomEntry& room, std::ostream* os) {
    *os << room.name;
}
}  // namespace e2e
