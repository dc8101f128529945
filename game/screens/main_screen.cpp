/*
 * Runs the title screen: init builds the scenery, the buttons and their endless animations, and
 * opens the screen to touches two seconds later. onTouchBegan tests the buttons in a fixed order
 * and acts on the first one hit. Two sprites carry state besides their looks: the opacity of the
 * title and the sound button tells whether they may answer a tap, and an action running on
 * Background means that the move to the level screen is pending. The global Music decides which
 * sound picture is shown and whether the volumes are zero.
 */
#include "game/screens/main_screen.h"

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/events/listeners.h"
#include "engine/particles/particle_system.h"
#include "engine/pictures/picture_cache.h"
#include "game/app/globals.h"
#include "game/app/node_making.h"
#include "game/app/screen_setup.h"
#include "game/app/shared_helpers.h"
#include "game/bridge/bridge_class.h"
#include "game/screens/level_screen.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/title_files.h"
#include "game/screens/touch_gate.h"

using namespace engine;

namespace {
constexpr float kInputDelay = 2.0f;
constexpr uint8_t kGuardOpacity = 254;  // a button at this opacity is still settling
constexpr uint8_t kReadyOpacity = 255;

// Maps randomUnit linearly onto the range: with 60 and 360, a draw of 0.5 gives 210.
float randomBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(randomUnit());
}

// The pattern must hold exactly one %d; a name longer than 63 characters would be cut short.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// Forever: a turn to +a1, a turn to -a2, and back to straight in 1 s.
ActionPtr wobble(float maxAngle) {
    // Times and angles are drawn once, when the action is built, so a button repeats its own
    // rhythm while its neighbours keep different ones.
    const float d1 = randomBetween(0.2f, 1.0f);
    const float d2 = randomBetween(0.2f, 1.0f);
    const float a1 = randomBetween(1, maxAngle);
    const float a2 = randomBetween(1, maxAngle);
    return repeatForever(sequence(rotateTo(d1, a1), rotateTo(d2, -a2), rotateTo(1.0f, 0)));
}

// Only the volumes change and nothing is stopped, so music muted with 0 plays on silently and
// comes back by raising the volume.
void setVolumes(float volume) {
    Audio& audio = Director::instance().audio();
    audio.setBackgroundMusicVolume(volume);
    audio.setEffectsVolume(volume);
}
}  // namespace

Ref<Scene> MainScreen::createScene() {
    return sceneWithLayer<MainScreen>();
}

bool MainScreen::init() {
    Director& director = Director::instance();
    const Vec2 centre = director.canvasCentre();
    // No room is chosen while the title shows; the level screen skips its "next" log line when it
    // finds 0 here.
    whichLevel = 0;
    director.pictures().declare(titlePictures(), {&levelScreenPictures()});
    // Must come before addPlayButton, which adds TallOffset to the height the button starts from.
    TallOffset = applyTallLayout(*this);
    AddBlackPartAtBottom(this);
    BridgeClass::RequestFullScreenAd();

    Background = createSprite(this, title::kBackground, centre, 0, 1, 1);

    Audio& audio = director.audio();
    // The music starts afresh each time the title is built. It starts whatever Music says;
    // addBottomButtons, called later, turns the volumes down when the sound is off.
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(title::kMusic, true);

    Ref<ParticleSystem> sky = createParticles("SkyParticle.plist");
    sky->setPosition(centre);
    addChild(sky.get(), 5);
    sky->setDuration(ParticleSystem::kDurationInfinite);

    Title = createSprite(this, title::kName, {centre.x, 1590}, 1, 1, 1);
    // Falls from y 1590 to 590 in one second. The jumping loop below also moves the title, but it
    // first waits at least 2 s, so the two never pull at the position together. The first jump
    // lands at 550, and later ones start and end there.
    Title->runAction(moveBy(1.0f, {0, -1000}));
    const float restBeforeJump = randomBetween(2, 4);
    const float jumpDuration = randomBetween(2, 4);
    Title->runAction(repeatForever(
        sequence(delayTime(restBeforeJump), jumpTo(jumpDuration, {centre.x, 550}, 100, 1))));
    Title->runAction(repeatForever(sequence(scaleTo(1.5f, 0.89f), scaleTo(1.5f, 1.0f))));

    addDecoration();
    addPlayButton();
    addBottomButtons();

    TouchEndCount = 0;
    prepareTouchRegister();
    // By the time touches are registered, the title's 1 s fall and the play button's 0.8 s flight
    // are over.
    scheduleOnce("setTouchRegister", kInputDelay, [this](float) { setTouchRegister(); });
    // What the taps on the play button and the title show and play is made now, not in the
    // tap's frame.
    idleFirework();
    prepareParticles();
    preloadSounds();
    makeRoomForParticles(this);
    return true;
}

// Scenery only: none of these sprites is kept in a field or tested by onTouchBegan, and their
// animations need no further calls.
void MainScreen::addDecoration() {
    const Vec2 whiteDust[] = {{9, 510}, {247, 671}, {1023, 520}, {857, 297}};
    for (int i = 0; i < 4; ++i) {
        Sprite* dust =
            createSprite(this, numbered("Bath_WhiteDust%d.png", i + 1), whiteDust[i], 0, 1, 1);
        // A random turn makes the patches look different on each visit.
        dust->setRotation(randomBetween(60, 360));
    }
    const Vec2 wallDust[] = {{793, 51}, {932, 163}, {157, 65}, {61, 195}};
    for (int i = 0; i < 4; ++i)
        createSprite(this, numbered("Bath_WallDust%d.png", i + 1), wallDust[i], 0, 1, 1);
    const Vec2 trash[] = {{18, 197}, {141, 188}, {63, 83},   {281, 179}, {235, 40},
                          {506, 54}, {782, 210}, {844, 141}, {974, 44},  {965, 235}};
    for (int i = 0; i < 10; ++i)
        createSprite(this, numbered("Bed_DustbinItem%d.png", i + 1), trash[i], 0, 1, 1);

    // Two rocking tools and a sponge that scrubs to and fro with its bubbles.
    Sprite* tool3 = createSprite(this, "B_PanelItem3.png", {1013, 324}, 0, 1, 1);
    // The anchor is the pivot of the rocking below: this tool swings about the middle of its
    // bottom edge, while tool5 swings about a point on its top edge.
    tool3->setAnchor({0.5f, 0});
    Sprite* tool4 = createSprite(this, "B_PanelItem4.png", {210, 284}, 0, 1, 1);
    tool4->setAnchor({0.5f, 1});
    Sprite* tool5 = createSprite(this, "B_PanelItem5.png", {716, 437}, 0, 1, 1);
    tool5->setAnchor({0.3f, 1});
    for (Sprite* tool : {tool3, tool5}) {
        const float left = randomBetween(0.3f, 0.9f);
        const float right = randomBetween(0.3f, 0.9f);
        tool->runAction(repeatForever(sequence(rotateTo(left, -10), rotateTo(right, 10))));
    }
    const float out = randomBetween(0.5f, 1.3f);
    const float home = randomBetween(0.5f, 1.3f);
    // The second move ends on the sponge's starting point, so the loop repeats without a jump.
    tool4->runAction(repeatForever(sequence(moveTo(out, {276, 264}), moveTo(home, {210, 284}))));
    Ref<ParticleSystem> bubbles = createParticles("SoapBubble.plist");
    // A child's position counts from its parent's lower-left corner whatever the parent's anchor,
    // so half the size is the sponge's centre. As a child, the emitter follows the scrubbing.
    const Size toolSize = tool4->contentSize();
    bubbles->setPosition(toolSize.width / 2, toolSize.height / 2);
    tool4->addChild(bubbles.get(), 7);
}

// The button flies in from the upper left and settles with its top edge at y 348, as it hangs by
// the middle of that edge. The rocking and the pulsing start at once and run beside the flight,
// since they change rotation and scale rather than position.
void MainScreen::addPlayButton() {
    PlayButton = createSprite(this, title::kPlayButton, {60, 1190 + TallOffset}, 0, 1, 1);
    PlayButton->setAnchor({0.5f, 1});
    PlayButton->runAction(easeElasticOut(jumpTo(0.8f, {511, 348}, 50, 1), 0.8f));
    const Size size = PlayButton->contentSize();
    // Being a child, the rays share the button's flight, rocking and pulsing, on top of their own
    // turn of 60 degrees a second.
    Rays = createSprite(PlayButton, "MS_rays.png", {size.width / 2, size.height / 2}, 0, 1, 1);
    Rays->setLocalZOrder(-7);  // behind the button
    Rays->runAction(repeatForever(rotateBy(6.0f, 360)));
    PlayButton->runAction(repeatForever(sequence(rotateTo(1.0f, -10), rotateTo(1.0f, 10))));
    PlayButton->runAction(repeatForever(sequence(scaleTo(1.3f, 1.0f), scaleTo(1.3f, 0.9f))));
}

void MainScreen::addBottomButtons() {
    MoreGamesButton = createSprite(this, "more-appss.png", {521, 74}, 0, 1, 1);
    MoreGamesButton->runAction(wobble(40));
    ShareButton = createSprite(this, "share.png", {421, 74}, 0, 1, 1);
    ShareButton->runAction(wobble(30));
    // Either picture takes the same place, and SoundButton is set in both branches because
    // touches, hiding and toggling use it without a null check.
    if (Music == 1) {
        SoundButton = createSprite(this, "Sound-On.png", {621, 74}, 0, 1, 1);
    } else {
        SoundButton = createSprite(this, "Sound-OFF.png", {621, 74}, 0, 1, 1);
        setVolumes(0);
    }
    SoundButton->runAction(wobble(40));
}

// The order of the tests settles overlaps: a point inside both the play button and the title
// counts as play. A touch that hits nothing is still answered with true.
bool MainScreen::onTouchBegan(const Touch& touch) {
    TouchPoint = screens::touchPointIn(*this, touch);
    if (PlayButton->boundingBox().contains(TouchPoint)) {
        playSound("sparkle.mp3");
        HoldTouchOFF(2.0f);
        setParticle(this, TouchPoint, false);
        // Decoded during the delay and the fade.
        Director::instance().pictures().declare(levelScreenPictures());
        // The title is the first screen a browser can show: the rest of the game's files may
        // still be downloading, and the menu waits for them.
        Background->runAction(
            sequence(delayTime(0.5f), callFunc([] {
                         // The callback captures nothing, so it does not depend on the screen's
                         // fields when it fires half a second after the tap.
                         Director::instance().changeScene(
                             {&LevelScreen::createScene, Transition::fadeOnceFilesIn(1.0f)});
                     })));
        return true;
    }
    if (MoreGamesButton->boundingBox().contains(TouchPoint)) {
        TapItem();
        TapEffect(MoreGamesButton);
        HoldTouchOFF(0.5f);
        BridgeClass::openURL();
        return true;
    }
    if (ShareButton->boundingBox().contains(TouchPoint)) {
        TapItem();
        TapEffect(ShareButton);
        HoldTouchOFF(0.5f);
        shareTitlePicture();
        return true;
    }
    // While the button is still fading back to 255 this test fails, and the touch goes on to the
    // title's test.
    if (SoundButton->boundingBox().contains(TouchPoint) &&
        SoundButton->opacity() == kReadyOpacity) {
        toggleSound();
        return true;
    }
    if (Title->boundingBox().contains(TouchPoint) && Title->opacity() == kReadyOpacity) {
        // 254 looks the same as 255 but fails the test above, so taps cannot pile up more pulses
        // and fireworks. The pulses take six steps of 0.1 s, well inside the 3 s wait.
        Title->setOpacity(kGuardOpacity);
        ParticlePos();
        Title->runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 1.1f),
                                  scaleTo(0.1f, 1.0f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f)));
        // The title answers again once its opacity is back to 255, 3 s from now.
        Title->runAction(sequence(delayTime(3.0f), fadeIn(0)));
    }
    return true;
}

// The picture shows the title at full height and without the three small buttons.
void MainScreen::shareTitlePicture() {
    // The layer's own scale is remembered rather than assumed, because applyTallLayout may have
    // changed it. The altered look lasts just for the call: scale and buttons are put back as soon
    // as openShareDialog returns.
    const float scaleY = this->scaleY();
    setBottomButtonsVisible(false);
    setScaleY(1);
    BridgeClass::openShareDialog();
    setScaleY(scaleY);
    setBottomButtonsVisible(true);
}

// Touches only visibility, so the wobbles and the sound button's opacity guard carry on
// unaffected.
void MainScreen::setBottomButtonsVisible(bool visible) {
    MoreGamesButton->setVisible(visible);
    ShareButton->setVisible(visible);
    SoundButton->setVisible(visible);
}

void MainScreen::toggleSound() {
    // The fade back to 255 keeps a second tap within 0.5 s from toggling again.
    SoundButton->setOpacity(kGuardOpacity);
    SoundButton->runAction(fadeIn(0.5f));
    TapItem();
    TapEffect(SoundButton);
    if (Music == 1) {
        Music = 0;
        // The picture is swapped on the same sprite, which keeps its place, its wobble and the
        // fade started above.
        SoundButton->setPicture(Director::instance().pictures(), "Sound-OFF.png");
        setVolumes(0);
    } else {
        Music = 1;
        SoundButton->setPicture(Director::instance().pictures(), "Sound-On.png");
        setVolumes(1.0f);
    }
}

// Sends a firework from the canvas centre along a 2 s curve. Emission starts with resetSystem and
// ends with stopSystem at the end of the path, while sparks already in the air live out their
// time.
void MainScreen::ParticlePos() {
    playSound("TitleTap.mp3");
    ParticleSystem* system = idleFirework();
    system->setPosition(Director::instance().canvasCentre());
    system->runAction(
        sequence(callFunc([system] { system->resetSystem(); }),
                 cardinalSplineTo(2.0f, {{501, 397}, {164, 669}, {891, 624}, {502, 398}}, 1.0f),
                 callFunc([system] { system->stopSystem(); })));
}

// The firework made with the screen, so that a tap makes nothing; should the last one still
// sparkle, one more joins it.
ParticleSystem* MainScreen::idleFirework() {
    // Both checks are needed: after stopSystem the emitter is inactive, yet its last particles may
    // still be visible, and reusing it then would cut them off. On the first call, from init,
    // Firework is null and one is made.
    if (Firework && !Firework->isActive() && Firework->particleCount() == 0) return Firework;
    Ref<ParticleSystem> firework = createParticles(kFireworkFile);
    addChild(firework.get(), 100);  // the layer owns it; its actions die with it
    // Emission has no end of its own, so it lasts until ParticlePos stops it.
    firework->setDuration(ParticleSystem::kDurationInfinite);
    firework->setScale(0.3f);
    // White with full variance: every particle gets a colour of its own.
    const Color4F anyColour{1, 1, 1, 1};
    firework->setStartColor(anyColour);
    firework->setStartColorVariance(anyColour);
    firework->setEndColor(anyColour);
    firework->setEndColorVariance(anyColour);
    firework->setTotalParticles(150);
    // Leaves the new emitter silent until ParticlePos resets it; without this, the one made in
    // init would sparkle before any tap.
    firework->stopSystem();
    Firework = firework.get();
    return Firework;
}

// Back ends the game from here, while on the level screen it leads to this one. The test relies on
// Background running no action but the play button's delay, so an animation added to it would
// block the key.
void MainScreen::onKeyReleased(KeyCode key) {
    // While the move to the level screen is pending the background is busy.
    if (key == KeyCode::Back && Background->numberOfRunningActions() == 0)
        Director::instance().end();
}
