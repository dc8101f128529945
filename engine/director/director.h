// Runs the scenes: one running scene, replaced at the next frame boundary (directly or through a
// fade to black and back), and time for actions and timers. It is handed the engine's services
// (services.h) when it is made and passes them on to the game.
#pragma once

#include <memory>

#include "engine/actions/action_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "engine/director/node_timeline.h"
#include "engine/director/scene_request.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

class Audio;
class FileLocator;
class HostCalls;
class JobPool;
class ParticleLibrary;
class PictureCache;
class Random;
class SettingsStore;
struct ParticleSources;
struct Services;

class Director {
public:
    static Director& instance();

    // Back to a fresh state: no scenes, timers, actions or listeners, not paused, no view. The
    // services are reset by their own reset(); tests do both before each case.
    void reset();

    // --- scenes ---
    void runWithScene(Scene* scene);
    // The one way to change scenes. A taken request's maker is called at once (or, waiting for
    // files, at the first frame boundary they are all in) and its scene comes in at the next
    // frame boundary; the last taken request wins, a waiting one included. A request is not
    // taken, and its maker never called, when it comes from a scene on its way out (an action
    // or timer of the scene a fade leaves), so a back key pressed during a button's delay is not
    // undone when the delay ends. Safe from any callback. Returns whether it was taken.
    bool changeScene(SceneRequest request);
    // A request is waiting for its files (a host may show that it waits).
    bool waitingForFiles() const { return waiting_.make != nullptr; }
    // The scene the game works with (during a fade, the incoming one).
    Scene* runningScene() const { return running_.get(); }
    bool isFading() const { return outgoing_ || fadeDuration_ > 0; }

    // What to draw now: the outgoing scene in the first half of a fade, else the running one,
    // and how black the fade is (0 none, 1 black).
    Scene* sceneToDraw() const;
    float fadeBlackness() const;

    // --- time ---
    // One frame: apply a pending scene change, then advance actions, timers and the fade.
    void tick(float dt);
    // Without threads, between frames: a few queued jobs (decoding pictures, reading sounds)
    // on the game's thread, what they decoded delivered at once.
    void runQueuedJobs();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stops the main loop; the running scene is released at the end of the frame.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }
    double gameTime() const { return gameTime_; }
    uint64_t frameCount() const { return frames_; }

    // --- view and canvas ---
    View* view() const { return view_.get(); }
    void setView(View* view);
    Size windowSize() const;
    // Exact fit: each axis of the canvas is stretched to the window on its own.
    void setDesignResolution(Size canvas) { canvas_ = canvas; }
    Size canvasSize() const { return canvas_; }
    // 1024x768 when the window is wider than high, else 768x1024.
    static Size canvasFor(Size window);
    bool isLandscape() const { return canvas_.width > canvas_.height; }
    Vec2 canvasCentre() const { return {canvas_.width / 2, canvas_.height / 2}; }
    // Window pixels (origin top left) to canvas points (origin bottom left), and back.
    Vec2 viewToCanvas(Vec2 view) const;
    Vec2 canvasToView(Vec2 canvas) const;

    // --- time's parts ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return events_; }
    // What every node is made on: the actions, timers and listeners above.
    Timeline& timeline() { return timeline_; }

    // --- the services it was handed, for the game ---
    Services& services() { return services_; }
    JobPool& jobs();
    FileLocator& files();
    PictureCache& pictures();
    ParticleLibrary& particles();
    // What particle systems are made from: the emitter files, the pictures, the random source.
    ParticleSources particleSources();
    Audio& audio();
    SettingsStore& settings();
    Random& random();
    HostCalls& host();
    void setHost(std::unique_ptr<HostCalls> host);

private:
    explicit Director(Services& services);
    void take(Ref<Scene> scene, float fade);
    bool requestComesFromOutgoingScene() const;
    void makeWaitingScene();
    void applyPendingScene();
    void finishFade();
    void releaseAll();

    float pendingFade_ = 0;
    SceneRequest waiting_;  // a request waiting for the files
    float fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    bool paused_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    double gameTime_ = 0;
    uint64_t frames_ = 0;
    Ref<View> view_;
    Size canvas_{1024, 768};

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    NodeTimeline timeline_{actions_, scheduler_, events_};
    Services& services_;

    // Declared last, so destroyed first: a process that ends with a game running releases its
    // scenes while the scheduler and actions they leave still live (the services outlive the
    // director, see instance()).
    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Ref<Scene> pending_;
};

}  // namespace engine
