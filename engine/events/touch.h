// One finger on the screen, as the window reports it.
#pragma once

#include "engine/core/geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 viewLocation;  // window pixels, origin top left
    // Canvas points, origin bottom left: the director's view-to-canvas conversion of
    // viewLocation, made by whoever reports the touch.
    Vec2 canvasLocation;
    Vec2 location() const { return canvasLocation; }
};

// The Android back button's key code, and the one Escape and Backspace map to on desktop.
enum class KeyCode : int { Unknown = 0, Back = 6 };

}  // namespace engine
