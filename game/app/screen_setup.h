// What every screen and room does as it is built: the scene that holds it, and the tall-screen
// layout.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/app/node_making.h"

// A plain scene with a new layer of type L as its only child; without it when L's init() fails.
template <class L>
engine::Ref<engine::Scene> sceneWithLayer() {
    engine::Ref<engine::Scene> scene = engine::Scene::create(gameTimeline(), gameCanvas());
    engine::Ref<L> layer = engine::makeRef<L>();
    if (layer->init()) scene->addChild(layer.get(), 0);
    return scene;
}

// When isIphone5 is set, squeezes the layer to 0.8 along the canvas's long axis (about the
// centre) and returns the side shift of 130 points; otherwise leaves it and returns 0.
float applyTallLayout(engine::Layer& layer);
