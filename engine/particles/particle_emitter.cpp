/*
 * Simulates one system's particles in a pool whose first count_ slots are the live ones. Each
 * update ages and moves that front part, then fills free slots through emit, which turns start and
 * end settings into per-second rates, so that move mostly adds rate times dt. Colours and sizes
 * changed between updates reach only particles emitted later, while gravity and the mode are read
 * afresh for the live ones too.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

// Uniform in [-1, 1), from the game's one random source.
float spread(Random& random) {
    return static_cast<float>(random.unit() * 2 - 1);
}

// Base 10 with variance 2 lands between 8 and 12. A draw is spent even when variance is zero, so
// the sequence stays in step.
float vary(Random& random, float base, float variance) {
    return base + variance * spread(random);
}

Color4F varyColor(Random& random, Color4F base, Color4F variance) {
    auto channel = [&random](float b, float v) {
        return std::clamp(vary(random, b, v), 0.0f, 1.0f);
    };
    // Drawn in this order so a seeded run gives the same colours every time.
    const float r = channel(base.r, variance.r), g = channel(base.g, variance.g);
    const float b = channel(base.b, variance.b), a = channel(base.a, variance.a);
    return {r, g, b, a};
}

}  // namespace

void ParticleEmitter::configure(const ParticleConfig& config) {
    // Copied before the pool is sized, because setPoolSize writes the clamped size back into
    // config_.
    config_ = config;
    setPoolSize(config.maxParticles);
    start();
}

void ParticleEmitter::setPoolSize(int size) {
    pool_.resize(static_cast<size_t>(std::clamp(size, 0, kMostParticles)));
    // Shrinking cuts off live particles past the new end: 50 live in a pool cut to 30 leave 30.
    count_ = std::min(count_, poolSize());
    config_.maxParticles = poolSize();
}

void ParticleEmitter::start() {
    active_ = true;
    count_ = 0;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleEmitter::stop() {
    // count_ stays, so update keeps ageing and moving the particles still alive.
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::update(float dt, Vec2 anchor) {
    for (int i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // i does not advance, since the particle moved in has not been aged yet this frame.
            // With 3 live and slot 0 dead, slot 2 is copied to slot 0, count_ drops to 2 and slot
            // 0 is looked at again.
            p = pool_[--count_];  // the last live particle takes the place
            continue;
        }
        move(p, dt);
        ++i;
    }
    // A zero rate has no interval, and a negative one would keep the loop below running until the
    // pool is full.
    if (!active_ || config_.emissionRate <= 0) return;
    const float interval = 1 / config_.emissionRate;
    // Time short of a whole interval carries over: at 20 a second the interval is 0.05, so a dt of
    // 0.12 emits two and leaves 0.02.
    emitCounter_ += dt;
    while (count_ < poolSize() && emitCounter_ >= interval) {
        emit(anchor);
        emitCounter_ -= interval;
    }
    // A full pool is no reason for a burst when places free up.
    emitCounter_ = std::min(emitCounter_, interval);
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stop();
}

void ParticleEmitter::emit(Vec2 anchor) {
    const ParticleConfig& c = config_;
    const float life = vary(random_, c.lifespan, c.lifespanVariance);
    const Vec2 offset(vary(random_, 0, c.sourcePositionVariance.x),
                      vary(random_, 0, c.sourcePositionVariance.y));
    // Must come before the slot is taken and before the divisions by life below.
    if (life <= 0) return;  // dead on arrival
    Particle& p = pool_[count_++];
    p = Particle{};
    p.life = life;
    p.anchor = anchor;
    p.pos = offset;
    p.color = varyColor(random_, c.startColor, c.startColorVariance);
    const Color4F end = varyColor(random_, c.finishColor, c.finishColorVariance);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, vary(random_, c.startSize, c.startSizeVariance));
    p.deltaSize =
        (std::max(0.0f, vary(random_, c.finishSize, c.finishSizeVariance)) - p.size) / life;
    p.rotation = vary(random_, c.rotationStart, c.rotationStartVariance);
    p.deltaRotation = (vary(random_, c.rotationEnd, c.rotationEndVariance) - p.rotation) / life;
    const float angle = vary(random_, c.angle, c.angleVariance) * kRadiansPerDegree;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = vary(random_, c.speed, c.speedVariance);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(random_, c.radialAccel, c.radialAccelVariance);
        p.tangentialAccel = vary(random_, c.tangentialAccel, c.tangentialAccelVariance);
    } else {
        p.radius = vary(random_, c.maxRadius, c.maxRadiusVariance);
        p.deltaRadius = (vary(random_, c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = angle;
        p.radiansPerSecond =
            vary(random_, c.rotatePerSecond, c.rotatePerSecondVariance) * kRadiansPerDegree;
        // Replaces the offset drawn above: in this mode the place follows from angle and radius
        // alone.
        p.pos = Vec2(std::cos(angle), std::sin(angle)) * p.radius;
    }
}

void ParticleEmitter::move(Particle& p, float dt) const {
    if (config_.mode == EmitterMode::Gravity) {
        // Radial pushes away from the emitter, tangential turns about it.
        const float length = std::hypot(p.pos.x, p.pos.y);
        const Vec2 radial = length > 0 ? p.pos * (1 / length) : Vec2();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel =
            radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        p.velocity += accel * dt;
        p.pos += p.velocity * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        // Stops at the centre; a negative radius would put the particle on the opposite side.
        p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    // Needs no clamp beyond rounding: both end colours lie in 0 to 1, and update removes a
    // particle before its motion outlasts its life.
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleEmitter::draw(DrawList& out, const Picture* picture, const Transform& nodeToCanvas,
                           const Transform& anchorToCanvas, Vec2 anchor) const {
    const BlendMode blend = config_.blend;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[i];
        // The emitter has moved by (anchor - p.anchor) since this particle left it.
        const Vec2 moved = p.anchor - anchor;
        // Cancels the emitter's own move: left at x 10 with the emitter now at 30, a particle is
        // shifted by -20, mapped to the canvas.
        const Vec2 shift(anchorToCanvas.a * moved.x + anchorToCanvas.c * moved.y,
                         anchorToCanvas.b * moved.x + anchorToCanvas.d * moved.y);
        const Transform local =
            nodeToCanvas * Transform::translation(p.pos) * Transform::rotation(p.rotation);
        const float h = p.size / 2;
        const Vec2 corners[4] = {local.apply(Vec2(-h, -h)) + shift,
                                 local.apply(Vec2(h, -h)) + shift, local.apply(Vec2(-h, h)) + shift,
                                 local.apply(Vec2(h, h)) + shift};
        out.addQuad(picture, blend, corners, p.color);
    }
}

}  // namespace engine
