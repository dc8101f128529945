// The reward particles: a sparkle where a task was done, or the shower over a finished room.
#include <cstdio>

#include "engine/core/director.h"
#include "engine/particles/particle_system.h"
#include "game/app/shared_helpers.h"

using namespace engine;

namespace {
constexpr int kParticleZ = 1000;

void addParticles(Node* parent, const char* file, Vec2 position, float scaleY) {
    Ref<ParticleSystem> particles = ParticleSystem::create(file);
    parent->addChild(particles.get(), kParticleZ);
    particles->setScaleY(scaleY);
    particles->setPosition(position);
}
}  // namespace

void setParticle(Node* parent, Vec2 position, bool isPhaseComplete) {
    if (isPhaseComplete) {
        playSound("ViewDone.mp3");
        // Flipped upside down so it showers from above the top edge.
        const Vec2 aboveTop = Director::instance().isLandscape() ? Vec2(512, 888) : Vec2(384, 1144);
        addParticles(parent, "PhaseCompleteParticle.plist", aboveTop, -1);
        return;
    }
    char sound[32];
    std::snprintf(sound, sizeof sound, "Sparkle_%u.mp3",
                  Director::instance().random().next() % 3 + 2);
    playSound(sound);
    addParticles(parent, "ToolCompleteParticle.plist", position, 1);
}
