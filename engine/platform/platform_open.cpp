// Platform::open: SDL, the window, an accelerated renderer, the view and the sound backend.
#include <SDL.h>

#include <cstdlib>

#include "engine/audio/recording_audio.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/atlas.h"
#include "engine/pictures/picture_cache.h"
#include "engine/platform/device_screen.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL quietly falls back to a driver that shows nothing when no display answers; a window that
// nobody can see must not start. A driver named in SDL_VIDEODRIVER is taken as asked for.
bool displayMissing(std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (isSet("SDL_VIDEODRIVER")) return false;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        error = "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        return true;
    }
#endif
    (void)error;
    return false;
}

bool reachedNoDisplay(std::string& error) {
    if (isSet("SDL_VIDEODRIVER")) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    error = std::string("cannot open a window: no display answers (DISPLAY=") + (x11 ? x11 : "") +
            ", WAYLAND_DISPLAY=" + (wayland ? wayland : "") + ")";
    return true;
}

}  // namespace

std::unique_ptr<Platform> Platform::open(Director& director, const PlatformOptions& options,
                                         std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "the window size must be positive";
        return nullptr;
    }
    if (options.headless) {
        // No screen and no sound device, whatever the environment asks for; set before SDL
        // starts and before the sound device's opening job can read them.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!options.headless && displayMissing(error)) return nullptr;
    // SDL's hints are a list without a lock: set before SDL starts and before the pool's jobs
    // (the sound device's opening, pictures decoding) can read it.
    if (options.deviceScreen) setDeviceOrientations();
    // The sound device opens as a job of the pool (it starts the audio subsystem itself), while
    // the window and the renderer open here.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = sdlError(options.headless ? "cannot start SDL" : "cannot open a window");
        return nullptr;
    }
    if (!options.headless && reachedNoDisplay(error)) {
        SDL_Quit();
        return nullptr;
    }
    JobPool& jobs = director.jobs();
    std::unique_ptr<SoundDevice> sound;
    if (options.sound) sound = std::make_unique<SoundDevice>(jobs);
    // What opened so far closes again: the device's closing is a job to wait for before SDL goes.
    auto giveUp = [&](const char* what, SDL_Window* window = nullptr) {
        error = sdlError(what);
        if (window) SDL_DestroyWindow(window);
        sound.reset();
        SoundDevice::finishClosing(jobs);
        SDL_Quit();
        return nullptr;
    };
    // An OpenGL window from the start: SDL's GL renderers would otherwise make the window again.
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL |
                         (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) |
                         (options.highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    if (options.deviceScreen) windowFlags = deviceWindowFlags();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, windowFlags);
    if (!window) return giveUp("cannot open a window");
    SDL_SetWindowMinimumSize(window, 256, 192);  // the player may resize it, never to nothing
    // Never SDL's software renderer: it is far too slow for a frame of the game.
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (!options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!sdlRenderer) return giveUp("cannot create an accelerated renderer", window);
    auto renderer = std::make_unique<Renderer>(sdlRenderer, director.pictures(), director);
    // A picture larger than a page is refused from its header, before it is decoded.
    director.pictures().setLargestPicture(renderer->atlas().pageSize());
    auto platform = std::make_unique<SdlPlatform>(
        director, window, std::move(renderer),
        Size(static_cast<float>(options.width), static_cast<float>(options.height)),
        options.holdToClock);

    const Size size = platform->windowSize();
    director.setView(View::create("gameView", size));
    if (!options.sound) {
        auto recording = std::make_unique<RecordingAudio>();
        platform->setInstalledAudio(recording.get());
        director.audio().setBackend(std::move(recording));
    } else {
        platform->setInstalledAudio(sound.get());
        director.audio().setBackend(std::move(sound));
    }
    return platform;
}

}  // namespace engine
