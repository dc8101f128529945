// The main loop of the desktop runner: it runs the engine's frame pump, adding script commands
// to each frame's input, until the game, the script, the window or the time limit ends the run.
// Every input is also given to the recorder, so a run can be replayed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/recorder.h"
#include "desktop/script_player.h"
#include "desktop/script_target.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/platform.h"

namespace desktop {

struct LoopOptions {
    bool fixedStep = false;           // every frame is 1/60 s of game time
    std::optional<double> quitAfter;  // game seconds
    std::function<void(HostCallback, bool)> deliverHost;
};

class Runner : public engine::PlatformInput, public ScriptTarget {
public:
    static constexpr float kFrame = engine::FramePump::kFrame;

    Runner(engine::Platform& platform, LoopOptions options);

    void setScript(std::vector<ScriptCommand> commands);
    void setRecorder(Recorder* recorder) { recorder_ = recorder; }

    // Runs until the run ends; returns the exit status (0, or 1 with error set).
    int run(std::string& error);
    // Game time fed to the game so far.
    double clock() const { return pump_.clock(); }
    uint64_t frames() const { return pump_.frames(); }

    // The window's input, in window pixels.
    void touchDown(engine::Vec2 view) override;
    void touchMove(engine::Vec2 view) override;
    void touchUp(engine::Vec2 view) override;
    void touchCancel(engine::Vec2 view) override;
    void backKey() override;
    void focusLost() override { background(); }
    void focusGained() override { foreground(); }
    void quit() override { pump_.quit(); }

    // Script commands, in canvas points.
    void down(engine::Vec2 canvas) override;
    void move(engine::Vec2 canvas) override;
    void up(engine::Vec2 canvas) override;
    void cancel(engine::Vec2 canvas) override;
    void background() override;
    void foreground() override;
    void host(HostCallback callback, bool result) override;
    void shot(const std::string& file) override { pendingShots_.push_back(file); }

private:
    void record(CommandKind kind, engine::Vec2 canvas = {});
    bool saveShots(std::string& error);
    bool timeIsUp() const;

    engine::Platform& platform_;
    LoopOptions options_;
    engine::FramePump pump_;
    std::optional<ScriptPlayer> player_;
    Recorder* recorder_ = nullptr;
    std::vector<std::string> pendingShots_;
};

}  // namespace desktop
