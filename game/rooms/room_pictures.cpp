/*
 * Collects the picture names each room can show and hands them to the picture cache. picturesOf
 * reads one room's table and adds the shared particle and frame pictures; roomPictures keeps the
 * resulting lists, and everyRoomPicture joins them into one. declareRoom works the other way
 * round: it finds a table's level by the background that heads each list, then declares that
 * room's list together with the next room's.
 */
#include "game/rooms/room_pictures.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/pictures/picture_cache.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room_content.h"
#include "game/screens/screen_pictures.h"

namespace {

// Level n is entry n - 1, as createRoomScene numbers them.
RoomContent (*const kTables[])() = {kidsRoomContent, bedRoomContent, livingRoomContent,
                                    gardenContent,   kitchenContent, bathroomContent,
                                    toiletContent};

constexpr int kLevels = static_cast<int>(std::size(kTables));

// The soap's bubbles, the sparkles and the shower, made with every room.
const char* const kParticles[] = {"SoapBubble.plist", kSparkleParticleFile, kShowerParticleFile};
// What the room frame shows in every room, in the order it asks for them: hints, the tool panel
// and its states, the head-up buttons.
const char* const kFrame[] = {"Indication1.png",  "B_PanelItem1.png", "B_PanelItem3.png",
                              "B_PanelItem4.png", "B_PanelItem5.png", "B_PanelItem1_1.png",
                              "setting_Menu.png", "video ads.png",    "setting_next.png",
                              "home.png"};

// The level must be 1 to 7, as it indexes kTables unchecked. The background goes in first because
// declareRoom recognises a room by the front of its list.
std::vector<std::string> picturesOf(int level) {
    std::vector<std::string> names;
    const RoomContent c = kTables[level - 1]();
    // Drops empty names and repeats, so a picture used by several dust patches is listed once, at
    // its first use.
    auto add = [&names](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    add(c.background);
    for (const auto& s : c.dustbinItems) add(s.picture);
    for (const auto& s : c.fixItems) add(s.picture);
    for (const auto* dust : {&c.whiteDust, &c.wallDust, &c.floorDust})
        for (const auto& s : *dust) add(s.picture);
    for (const auto& s : c.scenery) add(s.picture);
    addParticlePictures(names, kParticles, std::size(kParticles));
    for (const char* name : kFrame) add(name);
    return names;
}

}  // namespace

const std::vector<std::string>& roomPictures(int level) {
    static const std::vector<std::string> kNone;
    static const std::vector<std::vector<std::string>> kLists = [] {
        std::vector<std::vector<std::string>> lists;
        for (int level = 1; level <= kLevels; ++level) lists.push_back(picturesOf(level));
        return lists;
    }();
    return level >= 1 && level <= kLevels ? kLists[level - 1] : kNone;
}

const std::vector<std::string>& everyRoomPicture() {
    static const std::vector<std::string> kAll = [] {
        std::vector<std::string> names;
        // Repeats are dropped only within a room, so the frame's pictures come up here once for
        // each room.
        for (int level = 1; level <= kLevels; ++level) {
            const std::vector<std::string>& room = roomPictures(level);
            names.insert(names.end(), room.begin(), room.end());
        }
        return names;
    }();
    return kAll;
}

// Backgrounds must differ between rooms, since the first match wins: the toilet copies the
// bathroom's table but is found as level 7 by its own background. Its nextLevel of 0 gives the
// empty list.
void declareRoom(const RoomContent& room) {
    // A room's list begins with its background.
    int level = 1;
    while (level < kLevels && roomPictures(level).front() != room.background) ++level;
    engine::Director::instance().pictures().declare(roomPictures(level),
                                                    {&roomPictures(room.nextLevel)});
}
