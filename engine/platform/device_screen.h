// The game on a phone or tablet (SDL's Android glue): landscape only, either way up, on the
// whole screen with no system bars. The one place that says so; Platform::open applies it when
// the host asks for the device's screen.
#pragma once

#include <cstdint>

namespace engine {

// SDL_HINT_ORIENTATIONS, set before the window is made. SDL 2.26's Java glue
// (SDLActivity.setOrientationBis) asks Android for SCREEN_ORIENTATION_SENSOR_LANDSCAPE when the
// hint names both landscape ways; with no hint a resizable window gets FULL_SENSOR, which
// overrides the manifest and lets the game turn upright.
inline constexpr const char* kDeviceOrientations = "LandscapeLeft LandscapeRight";

// The window's flags on the device: full screen, which SDL's Android video driver passes to
// SDLActivity.setWindowStyle (immersive sticky: no status bar, no navigation bar), and not
// resizable, since the surface is the screen's whatever size is asked for.
uint32_t deviceWindowFlags();

// Sets the orientation hint; before the window is made.
void setDeviceOrientations();

}  // namespace engine
