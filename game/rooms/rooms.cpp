// Each room class is the room base over its table; the tables live in the rooms' own files.
#include "game/rooms/rooms.h"

#include "game/app/screen_setup.h"

using engine::Ref;
using engine::Scene;

// The base receives the table while it is itself being constructed, when virtual calls still
// resolve to the base. A hook override such as Garden::sceneryCreated can therefore run only once
// construction is over.
KidsRoom::KidsRoom() : Room(kidsRoomContent()) {}
BedRoom::BedRoom() : Room(bedRoomContent()) {}
LivingRoom::LivingRoom() : Room(livingRoomContent()) {}
Garden::Garden() : Room(gardenContent()) {}
Kitchen::Kitchen() : Room(kitchenContent()) {}
Bathroom::Bathroom() : Room(bathroomContent()) {}
Toilet::Toilet() : Room(toiletContent()) {}

Ref<Scene> KidsRoom::createScene() {
    return sceneWithLayer<KidsRoom>();
}
Ref<Scene> BedRoom::createScene() {
    return sceneWithLayer<BedRoom>();
}
Ref<Scene> LivingRoom::createScene() {
    return sceneWithLayer<LivingRoom>();
}
Ref<Scene> Garden::createScene() {
    return sceneWithLayer<Garden>();
}
Ref<Scene> Kitchen::createScene() {
    return sceneWithLayer<Kitchen>();
}
Ref<Scene> Bathroom::createScene() {
    return sceneWithLayer<Bathroom>();
}
Ref<Scene> Toilet::createScene() {
    return sceneWithLayer<Toilet>();
}

// The numbering has to follow the level screen's tiles, which pass their index plus one: the tile
// at index 3 gives 4, the Garden.
Ref<Scene> createRoomScene(int level) {
    switch (level) {
        case 1:
            return KidsRoom::createScene();
        case 2:
            return BedRoom::createScene();
        case 3:
            return LivingRoom::createScene();
        case 4:
            return Garden::createScene();
        case 5:
            return Kitchen::createScene();
        case 6:
            return Bathroom::createScene();
        case 7:
            return Toilet::createScene();
        default:
            // LevelRedirect starts no fade on this null, so 0, the value the title screen sets in
            // whichLevel, opens no room.
            return nullptr;
    }
}
