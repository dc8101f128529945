// The reward particles: a sparkle where a task was done, or the shower over a finished room.
// Systems are kept and restarted once spent, so a sparkle in the middle of play builds nothing.
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/random.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/services/file_locator.h"
#include "game/app/node_making.h"
#include "game/app/shared_helpers.h"

using namespace engine;

namespace {
constexpr int kParticleZ = 1000;
// Kept, made ahead: sparkles can overlap when tasks are done in quick succession. Beyond these,
// a system is made for the once and goes with its screen.
constexpr int kSparklesKept = 8;
constexpr int kShowersKept = 1;

struct Kept {
    const char* file;
    Ref<ParticleSystem> system;
};

// Every system made here, for the files found through the folders of one revision.
struct Keep {
    std::vector<Kept> systems;
    unsigned revision = ~0u;
};

Keep& keep() {
    static Keep* k = new Keep;  // outlives the scenes that hold its systems
    Keep& kept = *k;
    const unsigned revision = Director::instance().files().revision();
    if (kept.revision != revision) {
        kept.systems.clear();  // other folders: made from other files
        kept.revision = revision;
    }
    return kept;
}

ParticleSystem* make(const char* file) {
    Keep& kept = keep();
    kept.systems.reserve(kept.systems.size() + 1);
    kept.systems.push_back({file, createParticles(file)});
    kept.systems.back().system->stopSystem();
    return kept.systems.back().system.get();
}

// A system of this file that shows nothing: one whose screen is gone (even if it was still
// showering then), or a spent one in this parent (moved to the top of its siblings, as a new
// one would be).
ParticleSystem* reusable(Node* parent, const char* file) {
    for (Kept& k : keep().systems) {
        ParticleSystem* s = k.system.get();
        if (std::strcmp(k.file, file) != 0) continue;
        // Left behind by its screen: what it still showed went with the screen.
        if (!s->parent()) return s;
        if (s->isActive() || s->particleCount() > 0) continue;
        if (s->parent() == parent) {
            s->removeFromParent();
            return s;
        }
    }
    return nullptr;
}

int keptOf(const char* file) {
    int count = 0;
    for (const Kept& k : keep().systems) count += std::strcmp(k.file, file) == 0;
    return count;
}

int keepingOf(const char* file) {
    return std::strcmp(file, kShowerParticleFile) == 0 ? kShowersKept : kSparklesKept;
}

void addParticles(Node* parent, const char* file, Vec2 position, float scaleY) {
    ParticleSystem* particles = reusable(parent, file);
    Ref<ParticleSystem> once;
    if (!particles && keptOf(file) < keepingOf(file)) particles = make(file);
    if (!particles) particles = (once = createParticles(file)).get();
    parent->addChild(particles, kParticleZ);
    particles->setScaleY(scaleY);
    particles->setPosition(position);
    particles->resetSystem();
}
}  // namespace

void prepareParticles() {
    for (const char* file : {kSparkleParticleFile, kShowerParticleFile})
        for (int n = keptOf(file); n < keepingOf(file); ++n) make(file);
}

void makeRoomForParticles(Node* screen) {
    screen->reserveChildren(kSparklesKept + kShowersKept);
}

void setParticle(Node* parent, Vec2 position, bool isPhaseComplete) {
    if (isPhaseComplete) {
        playSound("ViewDone.mp3");
        // Flipped upside down so it showers from above the top edge.
        const Vec2 aboveTop = Director::instance().isLandscape() ? Vec2(512, 888) : Vec2(384, 1144);
        addParticles(parent, kShowerParticleFile, aboveTop, -1);
        return;
    }
    char sound[32];
    std::snprintf(sound, sizeof sound, "Sparkle_%u.mp3",
                  Director::instance().random().next() % 3 + 2);
    playSound(sound);
    addParticles(parent, kSparkleParticleFile, position, 1);
}
