// The frame and the mechanics every room shares: the head-up buttons, the touch gate, the
// dustbin items, the fix items, the tool panel, the three kinds of dust, the hints and the level
// completion. A room is this class run over its RoomContent table; the few departures that are
// behaviour rather than numbers are the virtual hooks at the end.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listeners.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/rooms/room_content.h"

class Room : public engine::Layer {
public:
    ~Room() override;

    bool init();
    const RoomContent& content() const { return content_; }

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    virtual void onKeyReleased(engine::KeyCode key);

    void CreateDustbinItem();
    void CreatePanelItem();
    void ShowIndication();
    void prepareTouchRegister();
    void setTouchRegister();
    void LevelComplete();
    void HoldTouchOFF(float seconds);
    void EnableTouch();
    void DisableTouch();
    bool isComplete() const;

    // Fixed array sizes; a table larger than its array is refused by init().
    static constexpr int kMaxItems = 50;
    static constexpr int kMaxWhiteDust = 10;
    static constexpr int kMaxDust = 30;
    // Where sprites that must not be seen wait.
    static constexpr engine::Vec2 kParked{100000, 100000};
    // Panel slots.
    static constexpr int kDustbinSlot = 0, kWhiteTool = 2, kWallTool = 3, kFloorTool = 4;

    engine::Ref<engine::TouchListener> TouchListener;
    engine::Ref<engine::KeyboardListener> KeyListener;
    engine::Ref<engine::TouchListener> preparedTouch_;  // made with the room, registered later
    engine::Ref<engine::KeyboardListener> preparedKeys_;
    engine::Vec2 TouchLocation;
    float SideShift = 0;
    int TouchLogCount = 0;
    std::vector<engine::Ref<engine::Sprite>> DustbinItemIndication;
    std::vector<engine::Ref<engine::Sprite>> FixItemIndication;
    engine::Sprite* TargetIndication = nullptr;
    engine::Sprite* WallDustIndication[kMaxDust] = {};
    engine::Sprite* FloorDustIndication[kMaxDust] = {};
    engine::Sprite* WhiteDustIndication[kMaxDust] = {};
    bool IsDragging = false;
    engine::Sprite* Background = nullptr;
    std::vector<engine::Ref<engine::Sprite>> DustbinItem;
    std::vector<engine::Ref<engine::Sprite>> PanelItem;
    std::vector<engine::Ref<engine::Sprite>> FixItem;
    std::vector<engine::Ref<engine::Sprite>> FixItemCopy;
    std::vector<engine::Ref<engine::Sprite>> FixItemPlace;
    engine::Sprite* WhiteDust[kMaxWhiteDust] = {};
    int SelectedDustbinItem = -1;
    int ItemCount = 0;
    int SelectedFixItem = -1;
    int BoxItemCount = 0;
    int WhiteDustCount = 0;
    int WallDustCount = 0;
    int FloorDustCount = 0;
    int SelectedTool = -1;
    engine::Vec2 DustbinItemPos[kMaxItems];
    engine::Vec2 FixItemPos[kMaxItems];
    engine::Vec2 PanelItemPos[kMaxDust];
    engine::Sprite* WallDust[kMaxDust] = {};
    engine::Sprite* FloorDust[kMaxDust] = {};
    engine::Sprite* FloorWipeArea = nullptr;
    engine::ParticleSystem* SoapParticle = nullptr;
    engine::Sprite* DustbinFront = nullptr;
    engine::Sprite* MenuButton = nullptr;
    engine::Sprite* VideoButton = nullptr;
    engine::Sprite* NextButton = nullptr;

protected:
    explicit Room(RoomContent content);

    // Hook: a scenery piece of the table was placed (the garden keeps its planters by name).
    virtual void sceneryCreated(std::size_t index, engine::Sprite* piece);

private:
    // room.cpp: frame and head-up buttons
    void updateTouchLocation(const engine::Touch& touch);
    void createHeadUpButtons();
    void tapHeadUpButtons();
    void touchFinished(const engine::Touch& touch);
    bool fitsItsArrays() const;
    static float randomTilt();  // a random rotation in [60, 360) degrees
    engine::Vec2 canvasCentre() const;

    // dustbin_items.cpp
    void createDustbinItems();
    void pickDustbinItem();
    void dragDustbinItem();
    void returnDustbinItem();
    void pulseDustbin();
    void stillDustbin();
    engine::Rect dustbinMouth() const;

    // fix_items.cpp
    void createFixItems();
    bool pickFixItem();  // true when the pick ends the touch-began handler (a one-tap object)
    void carryFixItem();
    void returnFixItem();
    void putFixItemInPlace(int j);
    bool isInPlace(int j) const;

    // tool_panel.cpp
    void pickTool();
    void followTool();
    void returnTool();
    void finishTool(int slot);
    void slideIn(int slot);
    void showDustHintsFor(int slot);

    // dust_cleaning.cpp
    void createDustPatches();
    engine::Sprite* createDustHint(engine::Sprite* patch, engine::Vec2 offset);
    void cleanWhiteDust();
    void cleanWallDust();
    void cleanFloorDust();
    void whiteDustFinished(int k);
    bool coolDownFor(float seconds);

    // indication_hints.cpp
    void createTargetIndication();
    void stopItemHints();
    void stopItemHint(engine::Sprite* hint);
    void flashItemHint(engine::Sprite* hint);
    void showTargetAt(engine::Vec2 position);
    void hideDustHints();
    void scheduleHints(float interval);
    void stopHints();

    RoomContent content_;
};
