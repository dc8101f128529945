/*
 * Squeezes a layer along the long axis but only returns the side shift; nothing here moves the
 * layer, so applying it falls to the caller.
 */
#include "game/app/screen_setup.h"

#include "engine/director/director.h"
#include "game/app/globals.h"

namespace {
constexpr float kTallSideShift = 130;
constexpr float kTallSqueeze = 0.8f;
}  // namespace

float applyTallLayout(engine::Layer& layer) {
    if (!isIphone5) return 0;
    if (engine::Director::instance().isLandscape())
        layer.setScale(kTallSqueeze, 1);
    else
        layer.setScale(1, kTallSqueeze);
    return kTallSideShift;
}
