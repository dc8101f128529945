// The emitter settings of a particle file, with the property-list keys particle editors write.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/particles/plist_reader.h"
#include "engine/scene/draw_list.h"

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };
// Free: particles stay where they were emitted in the scene. Relative: they follow the node's
// parent but not the node. Grouped: they move with the node.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

// Largest pool a file (or the game) may ask for; more would only be a broken file.
constexpr int kMostParticles = 2000;

// The range each number of a particle file must lie in. A file with any value outside is
// refused as a broken one: one log line naming the file, the key and the value, and an empty
// system. Beyond these a system only costs frames (a pool of millions, particles larger than
// the screen, lives of years) while showing nothing a particle editor would mean. The game's own
// files stay far inside, at a quarter of each bound or less (their largest values in brackets).
// Colours need no bound: every channel is clamped to 0..1 as a particle is made. The blend
// factors are read only as additive or not; emitterType and positionType take only their few
// values.
// The pool times the largest particle's square is also bounded: a full pool may cover at most
// three canvases (1024x768 points each), or every frame would fill the screen over and over.
// The game's largest is the title's firework, 150 particles of up to 90 points (1.5 canvases).
constexpr double kMostCover = 3.0 * 1024 * 768;  // square points

struct ParticleBound {
    const char* key;
    double lowest, highest;
};
inline constexpr ParticleBound kParticleBounds[] = {
    {"maxParticles", 0, kMostParticles},         // particles alive at once (400)
    {"emissionRate", 0, 2000},                   // particles a second (200)
    {"duration", -1, 3600},                      // seconds; -1 endless (3)
    {"particleLifespan", 0, 60},                 // seconds (6)
    {"particleLifespanVariance", -60, 60},       // (2)
    {"startParticleSize", 0, 512},               // points (70)
    {"startParticleSizeVariance", -512, 512},    // (20)
    {"finishParticleSize", 0, 512},              // (70)
    {"finishParticleSizeVariance", -512, 512},   // (20)
    {"angle", -3600, 3600},                      // degrees (90)
    {"angleVariance", -3600, 3600},              // (180)
    {"speed", -5000, 5000},                      // points a second (220)
    {"speedVariance", -5000, 5000},              // (70)
    {"gravityx", -10000, 10000},                 // points a second squared (0)
    {"gravityy", -10000, 10000},                 // (300)
    {"radialAcceleration", -10000, 10000},       // (0)
    {"radialAccelVariance", -10000, 10000},      // (0)
    {"tangentialAcceleration", -10000, 10000},   // (0)
    {"tangentialAccelVariance", -10000, 10000},  // (0)
    {"maxRadius", -5000, 5000},                  // points (0)
    {"maxRadiusVariance", -5000, 5000},          // (0)
    {"minRadius", -5000, 5000},                  // (0)
    {"minRadiusVariance", -5000, 5000},          // (0)
    {"rotatePerSecond", -3600, 3600},            // degrees a second (0)
    {"rotatePerSecondVariance", -3600, 3600},    // (0)
    {"rotationStart", -3600, 3600},              // degrees (0)
    {"rotationStartVariance", -3600, 3600},      // (180)
    {"rotationEnd", -3600, 3600},                // (540)
    {"rotationEndVariance", -3600, 3600},        // (360)
    {"sourcePositionx", -10000, 10000},          // points (0)
    {"sourcePositiony", -10000, 10000},          // (0)
    {"sourcePositionVariancex", -5000, 5000},    // (600)
    {"sourcePositionVariancey", -5000, 5000},    // (384)
};

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;  // seconds; -1 endless
    EmitterMode mode = EmitterMode::Gravity;
    float emissionRate = 0;              // particles a second
    float angle = 0, angleVariance = 0;  // degrees, 90 is up
    float lifespan = 0, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    Vec2 sourcePosition, sourcePositionVariance;
    Color4F startColor, startColorVariance, finishColor, finishColorVariance;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radius mode: particles circle from the max radius to the min radius.
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees
    BlendMode blend = BlendMode::Normal;
    PositionType positionType = PositionType::Free;
    std::string textureFileName;
};

// False with a reason in error when a value is missing, of the wrong kind or out of its range
// (kParticleBounds).
bool parseParticleConfig(const PlistDict& dict, ParticleConfig& out, std::string& error);

}  // namespace engine
