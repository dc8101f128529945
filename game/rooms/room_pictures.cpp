#include "game/rooms/room_pictures.h"

#include <algorithm>

#include "engine/core/director.h"
#include "game/rooms/room_content.h"

namespace {

// Level n is entry n - 1, as createRoomScene numbers them.
RoomContent (*const kTables[])() = {kidsRoomContent, bedRoomContent, livingRoomContent,
                                    gardenContent,   kitchenContent, bathroomContent,
                                    toiletContent};

constexpr int kLevels = static_cast<int>(std::size(kTables));

std::vector<std::string> picturesOf(int level) {
    std::vector<std::string> names;
    const RoomContent c = kTables[level - 1]();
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

void stageRooms(int first, int last) {
    engine::TextureCache& textures = engine::Director::instance().textures();
    textures.unstage();
    for (int level = first; level <= last; ++level) textures.stage(roomPictures(level));
}

void findRoomPicturesAhead() {
    std::vector<std::string> names;
    for (int level = 1; level <= kLevels; ++level) {
        const std::vector<std::string>& room = roomPictures(level);
        names.insert(names.end(), room.begin(), room.end());
    }
    engine::Director::instance().textures().findAhead(std::move(names));
}

void prefetchRoom(int level) {
    engine::Director::instance().textures().prefetch(roomPictures(level));
}
