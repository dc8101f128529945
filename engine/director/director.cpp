#include "engine/director/director.h"

#include "engine/particles/particle_system.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // see action.cpp: float frame times summed up
// Two pictures and a sound a frame, so no frame without threads decodes for long.
constexpr int kSerialJobsPerFrame = 3;
}  // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

// The dispatcher asks its listeners top-most node first, in the running scene's drawing order.
Director::Director()
    : events_([this] { return static_cast<const Node*>(running_.get()); }),
      host_(std::make_unique<NoHost>()) {}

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
    pictures_.clear();
    particles_.clear();
    audio_.reset();
    settings_.clear();
    settings_.open("");
    random_.seed(1);
    host_ = std::make_unique<NoHost>();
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
    if (request.transition.kind == Transition::Kind::FadeOnceFilesIn && files_.arriving()) {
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
    if (!waiting_.make || files_.arriving()) return;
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
    pictures_.releaseUnused();  // the pictures only the old scene drew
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
        pictures_.releaseUnused();
    }
}

void Director::tick(float dt) {
    if (ended_) return;
    pictures_.update();  // pictures decoded since the last frame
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
    if (jobs_.runSerial(kSerialJobsPerFrame) > 0) pictures_.update();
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

ParticleSources Director::particleSources() {
    return {particles_, pictures_, random_};
}

void Director::setHost(std::unique_ptr<HostCalls> host) {
    host_ = host ? std::move(host) : std::make_unique<NoHost>();
}

}  // namespace engine
