#include "engine/director/director.h"

#include "engine/director/services.h"
#include "engine/particles/particle_system.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // see action.cpp: float frame times summed up
// Two pictures and a sound a frame, so no frame without threads decodes for long.
constexpr int kSerialJobsPerFrame = 3;
}  // namespace

// The process's one director and the services it is handed. Both are made on the first call,
// whoever makes it (a host's session, a test, a benchmark), the services first so that they are
// destroyed after the director: a process that ends with a game running releases its scenes
// while the pictures, sounds and jobs they hold still live, and the job pool goes last.
Director& Director::instance() {
    static Services services;
    static Director director(services);
    return director;
}

// The dispatcher asks its listeners top-most node first, in the running scene's drawing order.
Director::Director(Services& services)
    : events_([this] { return static_cast<const Node*>(running_.get()); }), services_(services) {}

void Director::releaseAll() {
    pending_.reset();
    waiting_ = {};
    if (outgoing_) {
        Ref<Scene> s = std::move(outgoing_);
        s->onExit();
    }
    if (running_) {
        Ref<Scene> s = std::move(running_);
        s->onExit();
    }
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
}

void Director::reset() {
    releaseAll();
    actions_.clear();
    scheduler_.clear();
    events_.clear();
    paused_ = endRequested_ = ended_ = false;
    gameTime_ = 0;
    frames_ = 0;
    view_.reset();
    canvas_ = {1024, 768};
}

void Director::runWithScene(Scene* scene) {
    Ref<Scene> keep(scene);
    releaseAll();
    running_ = keep;
    if (running_) running_->onEnter();
}

bool Director::changeScene(SceneRequest request) {
    if (requestComesFromOutgoingScene()) return false;
    if (request.transition.kind == Transition::Kind::FadeOnceFilesIn &&
        services_.files.arriving()) {
        pending_.reset();
        waiting_ = std::move(request);
        return true;
    }
    Ref<Scene> scene = request.make();
    if (!scene) return false;
    take(std::move(scene), request.transition.seconds);
    return true;
}

void Director::take(Ref<Scene> scene, float fade) {
    waiting_ = {};
    pending_ = std::move(scene);
    pendingFade_ = fade;
}

// At a frame boundary, so the scene is made as it would have been in the request's frame.
void Director::makeWaitingScene() {
    if (!waiting_.make || services_.files.arriving()) return;
    SceneRequest request = std::move(waiting_);
    waiting_ = {};
    if (Ref<Scene> scene = request.make()) take(std::move(scene), request.transition.seconds);
}

// Scene changes come from input (off during a fade) or from an action or timer of some node;
// the node that is stepping or firing now tells which scene asks.
bool Director::requestComesFromOutgoingScene() const {
    if (!outgoing_) return false;
    const Node* caller = actions_.steppingTarget();
    if (!caller) caller = scheduler_.firingTarget();
    while (caller && caller->parent()) caller = caller->parent();
    return caller == outgoing_.get();
}

void Director::finishFade() {
    if (Ref<Scene> old = std::move(outgoing_)) old->onExit();
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
    events_.setEnabled(true);
    services_.pictures.releaseUnused();  // the pictures only the old scene drew
}

void Director::applyPendingScene() {
    if (!pending_) return;
    Ref<Scene> next = std::move(pending_);
    if (outgoing_) finishFade();  // a replace during a fade: the last one wins
    if (pendingFade_ > 0 && running_) {
        outgoing_ = std::move(running_);
        running_ = next;
        running_->onEnter();
        fadeDuration_ = pendingFade_;
        fadeElapsed_ = 0;
        events_.setEnabled(false);
        return;
    }
    Ref<Scene> old = std::move(running_);
    if (old) old->onExit();
    running_ = next;
    running_->onEnter();
    if (old) {
        old.reset();
        services_.pictures.releaseUnused();
    }
}

void Director::tick(float dt) {
    if (ended_) return;
    services_.pictures.update();  // pictures decoded since the last frame
    makeWaitingScene();
    applyPendingScene();
    ++frames_;
    if (!paused_) {
        gameTime_ += dt;
        actions_.update(dt);
        scheduler_.update(dt);
        if (outgoing_) {
            fadeElapsed_ += dt;
            if (fadeElapsed_ + kTimeEpsilon >= fadeDuration_) finishFade();
        }
    }
    if (endRequested_) {
        ended_ = true;
        releaseAll();
    }
}

void Director::runQueuedJobs() {
    if (services_.jobs.runSerial(kSerialJobsPerFrame) > 0) services_.pictures.update();
}

Scene* Director::sceneToDraw() const {
    if (outgoing_ && fadeElapsed_ < fadeDuration_ / 2) return outgoing_.get();
    return running_.get();
}

float Director::fadeBlackness() const {
    if (!outgoing_ || fadeDuration_ <= 0) return 0;
    const float p = static_cast<float>(fadeElapsed_ / fadeDuration_);
    return p < 0.5f ? p * 2 : (1 - p) * 2;
}

void Director::setView(View* view) {
    view_ = Ref<View>(view);
    if (view_) canvas_ = canvasFor(view_->frameSize());
}

Size Director::windowSize() const {
    return view_ ? view_->frameSize() : canvas_;
}

Size Director::canvasFor(Size window) {
    return window.width > window.height ? Size(1024, 768) : Size(768, 1024);
}

Vec2 Director::viewToCanvas(Vec2 v) const {
    const Size w = windowSize();
    return {v.x * canvas_.width / w.width, canvas_.height - v.y * canvas_.height / w.height};
}

Vec2 Director::canvasToView(Vec2 c) const {
    const Size w = windowSize();
    return {c.x * w.width / canvas_.width, (canvas_.height - c.y) * w.height / canvas_.height};
}

JobPool& Director::jobs() {
    return services_.jobs;
}
FileLocator& Director::files() {
    return services_.files;
}
PictureCache& Director::pictures() {
    return services_.pictures;
}
ParticleLibrary& Director::particles() {
    return services_.particles;
}
ParticleSources Director::particleSources() {
    return {services_.particles, services_.pictures, services_.random};
}
Audio& Director::audio() {
    return services_.audio;
}
SettingsStore& Director::settings() {
    return services_.settings;
}
Random& Director::random() {
    return services_.random;
}
HostCalls& Director::host() {
    return *services_.host;
}
void Director::setHost(std::unique_ptr<HostCalls> host) {
    services_.setHost(std::move(host));
}

}  // namespace engine
