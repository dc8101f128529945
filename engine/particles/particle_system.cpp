#include "engine/particles/particle_system.h"

#include "engine/core/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_library.h"
#include "engine/pictures/picture_cache.h"

namespace engine {

struct ParticleSystem::Impl {
    explicit Impl(Random& random) : emitter(random) {}
    bool loaded = false;
    ParticleEmitter emitter;
    Ref<Picture> texture;
};

Ref<ParticleSystem> ParticleSystem::create(Timeline& timeline, const ParticleSources& from,
                                           const std::string& plistFile) {
    Ref<ParticleSystem> system = makeRef<ParticleSystem>(timeline, from.random);
    system->load(from, plistFile);
    return system;
}

ParticleSystem::ParticleSystem(Timeline& timeline, Random& random)
    : Node(timeline), impl_(new Impl(random)) {}

ParticleSystem::~ParticleSystem() {
    delete impl_;
}

bool ParticleSystem::load(const ParticleSources& from, const std::string& file) {
    const ParticleConfig* settings = from.library.get(file);  // logs a bad file once
    if (!settings) return false;
    ParticleConfig config = *settings;
    impl_->texture = from.pictures.get(config.textureFileName);  // logs a missing one
    // The file's source position is where the emitter starts; the game usually moves it.
    setPosition(config.sourcePosition);
    config.sourcePosition = Vec2();
    impl_->emitter.configure(config);
    impl_->loaded = true;
    return true;
}

void ParticleSystem::setDuration(float seconds) {
    impl_->emitter.config().duration = seconds;
}
float ParticleSystem::duration() const {
    return impl_->emitter.config().duration;
}
void ParticleSystem::setTotalParticles(int count) {
    impl_->emitter.setPoolSize(count);
}
int ParticleSystem::totalParticles() const {
    return impl_->emitter.poolSize();
}
void ParticleSystem::setStartColor(Color4F c) {
    impl_->emitter.config().startColor = c;
}
void ParticleSystem::setStartColorVariance(Color4F c) {
    impl_->emitter.config().startColorVariance = c;
}
void ParticleSystem::setEndColor(Color4F c) {
    impl_->emitter.config().finishColor = c;
}
void ParticleSystem::setEndColorVariance(Color4F c) {
    impl_->emitter.config().finishColorVariance = c;
}

void ParticleSystem::stopSystem() {
    impl_->emitter.stop();
}
void ParticleSystem::resetSystem() {
    if (!impl_->loaded) return;
    impl_->emitter.start();
    if (isRunning()) keepTime();
}
bool ParticleSystem::isActive() const {
    return impl_->loaded && impl_->emitter.isActive();
}
int ParticleSystem::particleCount() const {
    return impl_->emitter.count();
}
bool ParticleSystem::isEmpty() const {
    return !impl_->loaded;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (isActive() || particleCount() > 0) keepTime();
}

// Game time: the timer pauses with the director and goes with the node. A spent system (not
// emitting, nothing alive) lets its timer go, so systems left in a scene cost nothing per frame.
void ParticleSystem::keepTime() {
    schedule("particles", 0, [this](float dt) { update(dt); });
}

Vec2 ParticleSystem::anchorNow() const {
    switch (impl_->emitter.config().positionType) {
        case PositionType::Free:
            return nodeToWorldTransform().apply(Vec2());
        case PositionType::Relative:
            return nodeToParentTransform().apply(Vec2());
        case PositionType::Grouped:
            break;
    }
    return Vec2();
}

void ParticleSystem::update(float dt) {
    if (!impl_->loaded) return;
    impl_->emitter.update(dt, anchorNow());
    if (!impl_->emitter.isActive() && impl_->emitter.count() == 0) unschedule("particles");
}

void ParticleSystem::draw(DrawList& out, const Transform& nodeToCanvas) const {
    if (!impl_->texture || impl_->emitter.count() == 0) return;
    const Transform own = nodeToParentTransform();
    if (own.a * own.d - own.b * own.c == 0) return;  // scaled to nothing
    // Free particles stay in the scene (world is canvas), relative ones in the parent's space.
    Transform anchorToCanvas = out.canvasToOutput();
    if (impl_->emitter.config().positionType == PositionType::Relative)
        anchorToCanvas = nodeToCanvas * own.inverse();
    impl_->emitter.draw(out, impl_->texture.get(), nodeToCanvas, anchorToCanvas, anchorNow());
}

}  // namespace engine
