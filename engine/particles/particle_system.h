// A particle emitter loaded from a property-list file, simulated in game time. A missing or
// malformed file gives an empty system (nothing emitted) and one log line naming the file.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/pictures/picture.h"
#include "engine/scene/draw_list.h"

namespace engine {

struct ParticleConfig;  // the emitter settings read from the file
class ParticleLibrary;
class Random;
class PictureCache;

// What a system is made from: the emitter files read once, the pictures, and the game's one
// random source, which every particle's variances draw from.
struct ParticleSources {
    ParticleLibrary& library;
    PictureCache& pictures;
    Random& random;
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinite = -1;

    static Ref<ParticleSystem> create(Timeline& timeline, const ParticleSources& from,
                                      const std::string& plistFile);
    ParticleSystem(Timeline& timeline, Random& random);
    ~ParticleSystem() override;

    void setDuration(float seconds);  // kDurationInfinite emits until stopped
    float duration() const;
    void setTotalParticles(int count);
    int totalParticles() const;
    void setStartColor(Color4F c);
    void setStartColorVariance(Color4F c);
    void setEndColor(Color4F c);
    void setEndColorVariance(Color4F c);

    void stopSystem();          // stops emitting; live particles fade out by their lifespans
    void resetSystem();         // restarts emission from the beginning
    bool isActive() const;      // emitting
    int particleCount() const;  // live particles
    bool isEmpty() const;       // loaded nothing

    void onEnter() override;
    void draw(DrawList& out, const Transform& nodeToCanvas) const override;
    void update(float dt);

private:
    bool load(const ParticleSources& from, const std::string& file);
    void keepTime();
    // Where the emitter is in the space its particles stay in (see PositionType).
    Vec2 anchorNow() const;

    struct Impl;
    Impl* impl_;
};

}  // namespace engine
