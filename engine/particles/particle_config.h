// The emitter settings of a particle file, with the property-list keys particle editors write.
#pragma once

#include <string>

#include "engine/core/draw_list.h"
#include "engine/core/geometry.h"
#include "engine/particles/plist_reader.h"

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };
// Free: particles stay where they were emitted in the scene. Relative: they follow the node's
// parent but not the node. Grouped: they move with the node.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

// Largest pool a file may ask for; more would only be a broken file.
constexpr int kMostParticles = 10000;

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

// False with a reason in error when a value is missing, of the wrong kind or out of range.
bool parseParticleConfig(const PlistDict& dict, ParticleConfig& out, std::string& error);

}  // namespace engine
