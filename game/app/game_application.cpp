#include "game/app/game_application.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/view.h"
#include "engine/director/director.h"
#include "engine/services/settings_store.h"
#include "game/app/globals.h"
#include "game/screens/main_screen.h"
#include "game/screens/title_files.h"

using namespace engine;

namespace {
std::unique_ptr<GameApplication> gApplication;

// The first-launch defaults: set once per installation, and written with the rest of the
// launch's settings once the first frame is on screen.
void writeFirstLaunchDefaults(SettingsStore& settings) {
    if (settings.getBool("FirstLaunch", false)) return;
    settings.setBool("FirstLaunch", true);
    settings.setBool("isLevel2_Open", false);
    settings.setBool("isLevel3_Open", false);
}
}  // namespace

void ownApplication(std::unique_ptr<GameApplication> app) {
    gApplication = std::move(app);
}

GameApplication::~GameApplication() = default;

GLContextAttributes GameApplication::glContextAttributes() {
    GLContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.samples = 0;
    return attributes;
}

bool GameApplication::onLaunched() {
    Director& director = Director::instance();
    if (!director.view()) director.setView(View::create("gameView"));

    // Every device gets the tall-screen layout.
    isIphone5 = true;

    director.setDesignResolution(Director::canvasFor(director.windowSize()));

    SettingsStore& settings = director.settings();
    writeFirstLaunchDefaults(settings);

    Audio& audio = director.audio();
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
    audio.playBackgroundMusic(title::kLaunchMusic, true);

    settings.setFloat("AdScaleRatio", 1.0f);
    settings.flushAfterThisFrame();  // with the first-launch defaults, in one write

    director.runWithScene(MainScreen::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    Director& director = Director::instance();
    director.pause();
    Audio& audio = director.audio();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    // Pausing alone would let resumed sounds play at their old volume; from zero, they stay silent
    // unless onEnterForeground finds Music at 1.
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);
}

void GameApplication::onEnterForeground() {
    Director& director = Director::instance();
    director.resume();
    Audio& audio = director.audio();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    // With the sound switched off on the title screen the volumes stay at 0.
    if (Music == 1) {
        log("ABC : Sound Set");
        audio.setBackgroundMusicVolume(1.0f);
        audio.setEffectsVolume(1.0f);
    }
}
