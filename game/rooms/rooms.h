// The seven room classes. Each is the room base run over its own table (room_content.h); a room
// with a departure that is behaviour rather than numbers overrides one of the base's hooks.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene.h"
#include "game/rooms/room.h"

class KidsRoom : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    KidsRoom();
};

class BedRoom : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    BedRoom();
};

class LivingRoom : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    LivingRoom();
};

class Garden : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    Garden();

    // The two planters, [kabat 1 or 2][layer 1 back or 2 front]; scenery, never touched again.
    engine::Sprite* Kabat[3][3] = {};

protected:
    void sceneryCreated(std::size_t index, engine::Sprite* piece) override;
};

class Kitchen : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    Kitchen();
};

class Bathroom : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    Bathroom();
};

class Toilet : public Room {
public:
    static engine::Ref<engine::Scene> createScene();
    Toilet();
};

// The scene of level 1 (KidsRoom) to 7 (Toilet); null for any other number.
engine::Ref<engine::Scene> createRoomScene(int level);
