// One headless window for the whole game test binary, opened on first use.
#pragma once

#include <string>

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

// One headless window for the whole binary, never closed: the GL driver frees its memory only
// when it is unloaded, which the leak checker would report as ours.
inline engine::Renderer* sharedRenderer(std::string& error) {
    static engine::Platform* platform = nullptr;
    static engine::Renderer* renderer = nullptr;
    static std::string openError;
    if (!platform && openError.empty()) {
        engine::PlatformOptions options;
        options.width = 768;  // portrait: the tall layout squeezes the layer vertically
        options.height = 1024;
        options.headless = true;
        options.sound = false;
        platform =
            engine::Platform::open(engine::Director::instance(), options, openError).release();
        if (platform) renderer = engine::Renderer::current();
        if (!platform && openError.empty()) openError = "no platform";
    }
    error = openError;
    return renderer;
}
