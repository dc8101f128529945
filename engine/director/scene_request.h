// A request for the next scene: what makes it and how it comes in. The director decides whether
// a request is taken and only then calls its maker, so making a scene (its log lines, host calls
// and draws of the random source) and whatever the caller changes with it happen for a taken
// request only.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/scene.h"

namespace engine {

// Makes the next scene; may also set what goes with it. A maker that makes no scene leaves the
// scenes as they were.
using SceneMaker = std::function<Ref<Scene>()>;

struct Transition {
    enum class Kind {
        // At the next frame boundary, the old scene released.
        Cut,
        // Through black over `seconds`, half out and half in: the incoming scene starts at
        // once, the outgoing one keeps running until the fade ends and is then released, and
        // input is off while it runs.
        Fade,
        // A fade as above, once every file is in (at once when they are): the game goes on
        // meanwhile, and the scene is made at the first frame boundary the files are all in.
        FadeOnceFilesIn,
    };
    Kind kind = Kind::Cut;
    float seconds = 0;

    static Transition cut() { return {}; }
    static Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    // For a scene that needs files which may still be downloading (a browser's second part).
    static Transition fadeOnceFilesIn(float seconds) { return {Kind::FadeOnceFilesIn, seconds}; }
};

struct SceneRequest {
    SceneRequest() = default;
    SceneRequest(SceneMaker maker, Transition how = Transition::cut())
        : make(std::move(maker)), transition(how) {}

    SceneMaker make;
    Transition transition;
};

}  // namespace engine
