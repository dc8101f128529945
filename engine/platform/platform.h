// The desktop platform: an SDL window (or a headless offscreen one), its renderer, its sound
// device, and the window's input turned into driver calls.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Director;

struct PlatformOptions {
    // The window's size on opening, and the game's area in it: a window resized or made full
    // screen keeps an area of this shape, the largest that fits, centred.
    int width = 1024;
    int height = 768;
    bool headless = false;  // offscreen video driver and the dummy sound driver
    bool sound = true;      // false: recording backend, no device at all
    // The window's size is in points and the frame is drawn in device pixels (a browser's
    // canvas on a high-density screen); the input stays in points.
    bool highDensity = false;
    // Where the display does not pace the frames (headless, or no vsync), hold each to 1/60 s
    // of real time; otherwise they run as fast as the GPU allows.
    bool holdToClock = false;
    // The device's whole screen, landscape only (device_screen.h): SDL's Android glue.
    bool deviceScreen = false;
    std::string title = "Tidy Rooms";
};

// What the window reported, for the runner to act on or record.
struct PlatformInput {
    virtual ~PlatformInput() = default;
    virtual void touchDown(Vec2 view) = 0;
    virtual void touchMove(Vec2 view) = 0;
    virtual void touchUp(Vec2 view) = 0;
    virtual void touchCancel(Vec2 view) = 0;
    virtual void backKey() = 0;
    virtual void focusLost() = 0;
    virtual void focusGained() = 0;
    virtual void quit() = 0;
};

class Platform {
public:
    // Opens the window, the renderer and the sound device, and gives the director its view and
    // sound backend; the platform draws the director's scenes with its pictures, and its sound
    // device's jobs run on the director's pool. Null with a message in error when something
    // cannot start.
    static std::unique_ptr<Platform> open(Director& director, const PlatformOptions& options,
                                          std::string& error);
    virtual ~Platform() = default;

    // Delivers pending window events; never blocks.
    virtual void pollInput(PlatformInput& input) = 0;
    // Draws the director's scene (with the fade) and presents it; a frame that would show just
    // what the screen shows already is neither drawn nor presented.
    virtual void drawFrame() = 0;
    // Saves the last drawn frame as a PNG.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // The game's area in pixels: the size the game sees as its window.
    virtual Size windowSize() const = 0;
    // Draw calls of the last frame drawn (batches sent to the GPU).
    virtual int lastDrawCalls() const = 0;
};

}  // namespace engine
