// The particles of one system: emission, motion and drawing, in the node's own space. Knows
// nothing of nodes; the system tells it where the emitter is in the space particles stay in.
#pragma once

#include <vector>

#include "engine/particles/particle_config.h"
#include "engine/scene/draw_list.h"

namespace engine {

class Picture;

struct Particle {
    Vec2 pos;     // in the node's space
    Vec2 anchor;  // where the emitter was (free and relative modes), to stay put when it moves
    Vec2 velocity;
    float radialAccel, tangentialAccel;
    float angle, radiansPerSecond, radius, deltaRadius;  // radius mode
    Color4F color, deltaColor;
    float size, deltaSize;
    float rotation, deltaRotation;
    float life;  // seconds left
};

class Random;

class ParticleEmitter {
public:
    // Every variance draws from this source, in a fixed order, so a seeded run repeats.
    explicit ParticleEmitter(Random& random) : random_(random) {}

    // Takes the settings, sizes the pool and starts emitting.
    void configure(const ParticleConfig& config);
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }
    // The pool holds at most this many live particles; a steady frame allocates nothing.
    void setPoolSize(int size);
    int poolSize() const { return static_cast<int>(pool_.size()); }

    // Ages and moves the live particles, then emits; anchor is the emitter's place now.
    void update(float dt, Vec2 anchor);
    void start();  // from the beginning, with no live particles
    void stop();   // no more emission; live particles run out their lives
    bool isActive() const { return active_; }
    int count() const { return count_; }
    const Particle& particle(int i) const { return pool_[i]; }

    // anchorToCanvas maps a move of the anchor to canvas points (its translation is unused).
    void draw(DrawList& out, const Picture* picture, const Transform& nodeToCanvas,
              const Transform& anchorToCanvas, Vec2 anchor) const;

private:
    void emit(Vec2 anchor);
    void move(Particle& p, float dt) const;

    Random& random_;
    ParticleConfig config_;
    std::vector<Particle> pool_;
    int count_ = 0;
    bool active_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

}  // namespace engine
