// The room's frame: building it, the tall-screen layout, the head-up buttons, the listeners and
// the touch gate, the back key, and the order in which a touch reaches the mechanics.
#include "game/rooms/room.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "game/app/globals.h"
#include "game/app/screen_setup.h"
#include "game/app/shared_helpers.h"
#include "game/bridge/bridge_class.h"
#include "game/rooms/room_pictures.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"

using namespace engine;

namespace {
constexpr float kInputDelay = 2.0f;
constexpr float kFirstHintInterval = 5.0f;
constexpr float kBackKeyCooldown = 2.0f;
}  // namespace

Room::Room(RoomContent content)
    : engine::Layer(gameTimeline(), gameCanvas()), content_(std::move(content)) {}

Room::~Room() = default;

void Room::sceneryCreated(std::size_t, engine::Sprite*) {}

bool Room::fitsItsArrays() const {
    const RoomContent& c = content_;
    return c.dustbinItems.size() <= kMaxItems && c.fixItems.size() <= kMaxItems &&
           c.whiteDust.size() < kMaxWhiteDust && c.wallDust.size() < kMaxDust &&
           c.floorDust.size() < kMaxDust;
}

Vec2 Room::canvasCentre() const {
    return Director::instance().canvasCentre();
}

bool Room::init() {
    if (!fitsItsArrays()) {
        engine::log("room \"%s\": its table does not fit the room's arrays",
                    content_.background.c_str());
        return false;
    }
    // Decoded while the room is built; the next room's is declared at the celebration.
    declareRoom(content_);
    SideShift = applyTallLayout(*this);
    BridgeClass::RequestFullScreenAd();
    prepareParticles();
    Background = createSprite(this, content_.background, canvasCentre(), 0, 1, 1);
    CreateDustbinItem();
    CreatePanelItem();
    TouchLogCount = content_.firstTouchLogNumber;
    SelectedDustbinItem = SelectedFixItem = SelectedTool = -1;
    PanelItem[kDustbinSlot]->runAction(moveBy(1.0f, {1000, 0}));
    DustbinFront->runAction(moveBy(1.0f, {1000, 0}));
    scheduleHints(kFirstHintInterval);
    prepareTouchRegister();
    preloadSounds();
    scheduleOnce("setTouchRegister", kInputDelay, [this](float) { setTouchRegister(); });
    createHeadUpButtons();
    makeRoomForParticles(this);
    return true;
}

// Everything the child works on, in the order that fixes the random draws and the drawing order
// of equals: the trash, the target hint, the objects (with any scenery), the dirt.
void Room::CreateDustbinItem() {
    createDustbinItems();
    createTargetIndication();
    createFixItems();
    createDustPatches();
}

void Room::createHeadUpButtons() {
    const bool landscape = Director::instance().isLandscape();
    const float top = landscape ? 708 : 964;
    const float right = (landscape ? 964 : 708) + SideShift;
    Vec2 menu{60 - SideShift, top}, video{160 - SideShift, top}, next{right, top};
    if (content_.hud == HudLayout::RightColumn) {
        menu = {right, top};
        video = {right, top - 100};
        next = {right, top - 200};
    }
    if (content_.nextButtonParked) next = kParked;
    MenuButton = createSprite(this, "setting_Menu.png", menu, 100, 1, 1);
    VideoButton = createSprite(this, "video ads.png", video, 100, 1, 1);
    NextButton = createSprite(this, "setting_next.png", next, 100, 1, 1);
    NextButton->setScale(0);
}

// The listeners are made with the room, so the frame that turns input on only registers them.
void Room::prepareTouchRegister() {
    preparedTouch_ = engine::TouchListener::create();
    preparedTouch_->swallowTouches = false;
    preparedTouch_->onBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    preparedTouch_->onMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    preparedTouch_->onEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    preparedTouch_->onCancelled = [this](const engine::Touch& t) { onTouchCancelled(t); };
    preparedKeys_ = engine::KeyboardListener::create();
    preparedKeys_->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
}

void Room::setTouchRegister() {
    if (!preparedTouch_) prepareTouchRegister();
    engine::EventDispatcher& events = Director::instance().events();
    TouchListener = std::move(preparedTouch_);
    events.addListener(TouchListener.get(), this);
    KeyListener = std::move(preparedKeys_);
    events.addListener(KeyListener.get(), this);
}

void Room::DisableTouch() {
    if (TouchListener) TouchListener->setEnabled(false);
}

void Room::EnableTouch() {
    if (TouchListener) TouchListener->setEnabled(true);
}

void Room::HoldTouchOFF(float seconds) {
    DisableTouch();
    unschedule("EnableTouch");
    scheduleOnce("EnableTouch", seconds, [this](float) { EnableTouch(); });
}

void Room::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    if (Background->numberOfRunningActions() > 0) return;
    Background->runAction(delayTime(kBackKeyCooldown));
    Director::instance().changeScene({&LevelScreen::createScene, Transition::fade(0.5f)});
}

void Room::updateTouchLocation(const engine::Touch& touch) {
    TouchLocation = convertToNodeSpace(touch.location());
}

// The buttons are one chain: a touch acts on one button at most. The next button, at scale 0
// until the room is complete, has an empty box that contains nothing.
void Room::tapHeadUpButtons() {
    if (MenuButton->boundingBox().contains(TouchLocation) &&
        MenuButton->numberOfRunningActions() == 0) {
        TapButton();
        MenuButton->runAction(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f), callFunc([] {
                                           Director::instance().changeScene(
                                               {&LevelScreen::createScene, Transition::fade(1.0f)});
                                       })));
        return;
    }
    if (VideoButton->boundingBox().contains(TouchLocation) &&
        VideoButton->numberOfRunningActions() == 0) {
        TapButton();
        BridgeClass::ShowRewardedVideo();
        return;
    }
    if (NextButton->boundingBox().contains(TouchLocation)) {
        TapButton();
        BridgeClass::ShowFullScreenAd();
        const int next = content_.nextLevel;
        NextButton->runAction(
            sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f), callFunc([next] {
                         Director::instance().changeScene(
                             {[next] { return createRoomScene(next); }, Transition::fade(1.0f)});
                     })));
    }
}

bool Room::onTouchBegan(const engine::Touch& touch) {
    updateTouchLocation(touch);
    tapHeadUpButtons();  // a button over an item does not keep the picks below from running
    if (SelectedDustbinItem == -1 && SelectedFixItem == -1) {
        pickDustbinItem();
        if (pickFixItem()) return true;
    }
    pickTool();
    return true;
}

void Room::onTouchMoved(const engine::Touch& touch) {
    updateTouchLocation(touch);
    if (SelectedDustbinItem != -1)
        dragDustbinItem();
    else if (SelectedFixItem != -1)
        carryFixItem();
    else if (SelectedTool != -1)
        followTool();
}

void Room::onTouchEnded(const engine::Touch& touch) {
    touchFinished(touch);
}

void Room::onTouchCancelled(const engine::Touch& touch) {
    touchFinished(touch);
}

void Room::touchFinished(const engine::Touch& touch) {
    updateTouchLocation(touch);
    // The voice of a rub or a wipe stops when the finger lifts.
    StopSFX();
    playSFX("");
    TargetIndication->setOpacity(0);
    IsDragging = false;
    if (SelectedDustbinItem != -1)
        returnDustbinItem();
    else if (SelectedFixItem != -1 && !isInPlace(SelectedFixItem))
        returnFixItem();
    else if (SelectedTool != -1)
        returnTool();
    // A designer collects positions for the tables by tapping.
    if (content_.touchEndLog)
        engine::log(content_.touchEndLog, TouchLogCount, TouchLocation.x, TouchLocation.y);
    ++TouchLogCount;
}
