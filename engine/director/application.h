// The game's application object: the engine tells it when it has launched and when it goes to
// the background and comes back.
#pragma once

namespace engine {

struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    // The application object alive now, or null.
    static Application* current();

    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // Asked before the view exists.
    virtual GLContextAttributes glContextAttributes() { return {}; }
};

}  // namespace engine
