// The headless window the tests that draw open: the platform the game would open, offscreen, at
// the size asked for, without sound.
#pragma once

#include <memory>
#include <string>

#include "engine/director/director.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

// A headless window of its own, closed with the pointer (a suite that wants a fresh one).
inline std::unique_ptr<engine::Platform> openHeadlessWindow(int width, int height,
                                                            std::string& error) {
    engine::PlatformOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.sound = false;
    return engine::Platform::open(engine::Director::instance(), options, error);
}

// One headless window for the whole binary, opened on first use at the size first asked for, and
// never closed: the GL driver frees its memory only when it is unloaded, which the leak checker
// would report as ours. Its renderer, or null with the reason in error.
inline engine::Renderer* sharedHeadlessRenderer(int width, int height, std::string& error) {
    static engine::Platform* platform = nullptr;
    static engine::Renderer* renderer = nullptr;
    static std::string openError;
    if (!platform && openError.empty()) {
        platform = openHeadlessWindow(width, height, openError).release();
        if (platform) renderer = engine::Renderer::current();
        if (!platform && openError.empty()) openError = "no platform";
    }
    error = openError;
    return renderer;
}
