// The SDL side of the platform: the window, its renderer and the input state between polls.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/first_finger.h"
#include "engine/platform/game_area.h"
#include "engine/platform/platform.h"
#include "engine/platform/present_watch.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class AudioBackend;
class Director;
class GpuPacer;
class Renderer;

class SdlPlatform : public Platform {
public:
    // shape: the game's area's width to height, kept whatever size the window takes.
    // holdToClock: where the display does not pace the presents, hold each frame to 1/60 s of
    // real time (otherwise frames run as fast as the GPU allows, two at most in flight).
    // director: whose view takes the game's area, whose sound backend and pictures it tidies.
    SdlPlatform(Director& director, SDL_Window* window, std::unique_ptr<Renderer> renderer,
                Size shape, bool holdToClock);
    ~SdlPlatform() override;

    void pollInput(PlatformInput& input) override;
    void drawFrame() override;
    bool saveScreenshot(const std::string& path) override;
    // The game's area: the window's size when it has the game's shape.
    Size windowSize() const override;
    int lastDrawCalls() const override;

    // Whether the window covers the screen (F11).
    bool isFullScreen() const;
    // Where in the window the game draws, in window pixels.
    const GameArea& gameArea() const { return area_; }

    // Frames presented whose drawing the GPU has not finished (at most two; 0 where the
    // platform cannot tell).
    int unfinishedFrames() const;
    // Frames presented so far; drawFrame presents only frames that show something new.
    long presentedFrames() const { return presentedFrames_; }
    // Whether the presents are seen to wait for the display and so pace the frames; when the
    // driver says they wait and they do not, the clock and the fences pace them instead.
    bool presentsWait() const { return presents_.presentsWait(); }

    SDL_Window* window() const { return window_; }
    // The renderer frames are drawn with; a new one after the GPU lost its context.
    Renderer& renderer() const { return *renderer_; }

    // The sound backend this platform gave the director, taken back when it closes.
    void setInstalledAudio(const AudioBackend* backend) { audio_ = backend; }

    // From any thread, before SDL's own events for the gesture: the system has cancelled the
    // touch (Android's ACTION_CANCEL, which SDL's glue sends on as an up). The followed finger's
    // next up is then the game's cancel, never a tap.
    static void pushSystemCancelledTouch();

private:
    void handle(const SDL_Event& event, PlatformInput& input);
    // Touches and the mouse (sdl_touch_input.cpp): one pointer is followed, the first down.
    bool handlePointer(const SDL_Event& event, PlatformInput& input);
    void pointerDown(int64_t pointer, float windowX, float windowY, PlatformInput& input);
    void pointerMove(int64_t pointer, float windowX, float windowY, PlatformInput& input);
    void pointerUp(int64_t pointer, float windowX, float windowY, PlatformInput& input);
    void pointerLeft(int64_t pointer, PlatformInput& input);
    void setForeground(bool on, PlatformInput& input);
    // SDL_RENDER_DEVICE_RESET: the GL context is new, and the renderer and every picture on its
    // pages are made again (sdl_device_events.cpp).
    void remakeRenderer(PlatformInput& input);
    // SDL_APP_LOWMEMORY: lets go of the pictures no declared screen needs.
    void dropUnneededPictures();
    // F11: the whole screen and back (sdl_full_screen.cpp).
    void toggleFullScreen();
    // Fits the game's area to the window's size: the renderer's viewport and the view follow.
    void fitArea();
    // Whether a mouse position is on the game's area, and as a point of the area.
    Vec2 windowPixel(float windowX, float windowY) const;
    bool inArea(float windowX, float windowY) const;
    Vec2 areaPoint(float windowX, float windowY) const;
    // Holds a frame the present did not hold to the refresh: an unchanged frame, which presents
    // nothing, as a present with vsync would, and without vsync a run held to the clock. A host
    // that runs frames back to back is still paced.
    void waitForRefresh();
    void readRefreshRate();

    Director& director_;
    SDL_Window* window_;
    Size shape_;
    GameArea area_;
    Vec2 pixelsPerPoint_{1, 1};  // drawing pixels per window point (2 on a high-density screen)
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;                    // where the window was before it went full screen
    bool coversTheScreen_ = false;  // full screen made by moving the window itself
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<GpuPacer> pacer_;
    const AudioBackend* audio_ = nullptr;
    // The mouse among SDL's finger ids (which are a device's pointer ids, never this low).
    static constexpr int64_t kMouse = INT64_MIN;
    FirstFinger pointer_;           // a finger, or the mouse with its left button down
    bool systemCancelled_ = false;  // the followed finger's next up is a cancel
    Vec2 lastPoint_;
    bool foreground_ = true;
    long presentedFrames_ = 0;
    static constexpr int kClockRate = 60;  // frames a second where the display tells none
    bool holdToClock_;
    bool vsync_ = false;         // the driver says presents wait for the display
    uint64_t refreshTicks_ = 0;  // performance-counter ticks a frame is held to; 0: none
    uint64_t lastFrameEnd_ = 0;
    PresentWatch presents_;  // whether the presents wait, as seen
};

}  // namespace engine
