#include "game/screens/level_screen.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/events/listeners.h"
#include "engine/pictures/picture_cache.h"
#include "game/app/globals.h"
#include "game/app/screen_setup.h"
#include "game/app/shared_helpers.h"
#include "game/bridge/bridge_class.h"
#include "game/rooms/room_pictures.h"
#include "game/rooms/rooms.h"
#include "game/screens/main_screen.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/touch_gate.h"

using namespace engine;

namespace {
constexpr float kInputDelay = 2.0f;
constexpr Vec2 kOffScreen{100000, 100000};

// Tiles and name plates hang from the middle of their top edge.
constexpr Vec2 kTilePositions[LevelScreen::kLevels] = {
    {156, 724}, {520, 726}, {881, 723}, {501, 481}, {144, 233}, {503, 220}, {864, 229}};
// How far a name plate sits below its tile (the art of plates 2 and 6 needs it).
constexpr float kNameDrop[LevelScreen::kLevels] = {0, 20, 0, 0, 0, 10, 0};

float randomBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(randomUnit());
}

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
}  // namespace

Ref<Scene> LevelScreen::createScene() {
    return sceneWithLayer<LevelScreen>();
}

bool LevelScreen::init() {
    Director& director = Director::instance();
    const bool landscape = director.isLandscape();
    // The title's pictures stay while the screen that leads back to it shows; whichever tile is
    // tapped, declaring its room then goes to neither the heap nor the disk.
    std::vector<std::string> shows = levelScreenPictures();
    const std::vector<std::string> title = titlePictures();
    shows.insert(shows.end(), title.begin(), title.end());
    director.pictures().declare(shows, {&everyRoomPicture()});
    TallOffset = applyTallLayout(*this);
    prepareParticles();
    Background = createSprite(this, "Levelbg.png", director.canvasCentre(), 0, 1, 1);
    // Every time the screen is built, a room returning to it included.
    BridgeClass::ShowFullScreenAd();
    TouchEndCount = 0;

    for (int level = 1; level <= kLevels; ++level) {
        Sprite* tile = createSprite(this, numbered("Level%d.png", level), kOffScreen, 0, 1, 1);
        Sprite* name = createSprite(this, numbered("LevelName%d.png", level), kOffScreen, 0, 1, 1);
        tile->setAnchor({0.5f, 1});
        name->setAnchor({0.5f, 1});
        LevelTiles.emplace_back(tile);
        LevelNames.emplace_back(name);
    }
    Overlay = createSprite(this, "Level_BackHome.png", director.canvasCentre(), 0, 1, 1);
    for (int i = 0; i < kLevels; ++i) {
        LevelTiles[i]->setPosition(kTilePositions[i]);
        LevelNames[i]->setPosition(kTilePositions[i] - Vec2(0, kNameDrop[i]));
    }

    HomeButton =
        createSprite(this, "home.png", {70 - TallOffset, landscape ? 698.0f : 954.0f}, 0, 1, 1);
    const float d1 = randomBetween(1, 2);
    const float d2 = randomBetween(1, 2);
    const float a1 = randomBetween(1, 5);
    const float a2 = randomBetween(1, 5);
    HomeButton->runAction(repeatForever(sequence(rotateTo(d1, a1), rotateTo(d2, -a2))));

    if (whichLevel != 0) log("next%d", whichLevel - 1);
    prepareTouchRegister();
    preloadSounds();
    scheduleOnce("setTouchRegister", kInputDelay, [this](float) { setTouchRegister(); });
    makeRoomForParticles(this);
    return true;
}

bool LevelScreen::onTouchBegan(const Touch& touch) {
    TouchPoint = screens::touchPointIn(*this, touch);
    if (HomeButton->boundingBox().contains(TouchPoint)) {
        TapButton();
        TapEffect(HomeButton);
        Director::instance().changeScene({&MainScreen::createScene, Transition::fade(1.0f)});
    }
    // Every level is tested, so where two boxes overlap the higher level wins.
    for (int i = 0; i < kLevels; ++i) {
        if (!LevelTiles[i]->boundingBox().contains(TouchPoint) &&
            !LevelNames[i]->boundingBox().contains(TouchPoint))
            continue;
        HoldTouchOFF(0.5f);
        setParticle(this, LevelNames[i]->position(), false);
        ChosenLevel = i + 1;
        // Decoded during the redirect's delay and the fade.
        Director::instance().pictures().declare(roomPictures(ChosenLevel));
        scheduleOnce("LevelRedirect", 0.5f, [this](float) { redirectToChosenLevel(); });
    }
    return true;
}

// The chosen level becomes the game's only together with its room: when this screen is already
// on its way out (a tap in the frame another fade began), the director does not take the
// request and nothing changes.
void LevelScreen::redirectToChosenLevel() {
    const int chosen = ChosenLevel;
    Director::instance().changeScene({[chosen] {
                                          whichLevel = chosen;
                                          return LevelRedirect();
                                      },
                                      Transition::fade(1.0f)});
}

Ref<Scene> LevelScreen::LevelRedirect() {
    Director::instance().audio().stopAllEffects();
    return createRoomScene(whichLevel);
}

void LevelScreen::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back)
        Director::instance().changeScene({&MainScreen::createScene, Transition::fade(0.5f)});
}
