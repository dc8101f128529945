// The game's application object: sets up the canvas, the first-launch settings and the music,
// runs the title screen, and follows the background and foreground events.
#pragma once

#include <memory>

#include "engine/director/application.h"

class GameApplication : public engine::Application {
public:
    ~GameApplication() override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::GLContextAttributes glContextAttributes() override;
};

// The process-wide slot for the application object; storing a new one destroys the old one.
void ownApplication(std::unique_ptr<GameApplication> app);
