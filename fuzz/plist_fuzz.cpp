// Feeds arbitrary bytes to the particle file readers: the property list (deep nesting, cycles of
// entities, one byte, huge numbers), then the emitter settings read from it, then 60 frames of
// emission. Each step must answer or refuse with a reason, never crash or hang; what the settings
// accept lies within their bounds, and a system running them keeps its pool and stays finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/particles/particle_config.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/plist_reader.h"

namespace {

bool finite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool finite(const engine::Particle& p) {
    return finite(p.pos) && finite(p.velocity) && std::isfinite(p.size) && p.size >= 0 &&
           std::isfinite(p.rotation) && std::isfinite(p.radius) && std::isfinite(p.life) &&
           std::isfinite(p.color.r) && std::isfinite(p.color.a);
}

void checkEmission(const engine::ParticleConfig& config) {
    engine::Random random;  // seed 1, as the director's after a reset
    engine::ParticleEmitter emitter(random);
    emitter.configure(config);
    if (emitter.poolSize() != config.maxParticles) __builtin_trap();
    for (int frame = 0; frame < 60; ++frame) {
        // The emitter moves a little, as one on a moving node does.
        emitter.update(1.0f / 60, engine::Vec2(frame * 3.0f, -frame * 2.0f));
        if (emitter.count() < 0 || emitter.count() > emitter.poolSize()) __builtin_trap();
        for (int i = 0; i < emitter.count(); ++i)
            if (!finite(emitter.particle(i))) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlistDict dict;
    std::string error;
    const bool ok = engine::readPlist(reinterpret_cast<const char*>(data), size, dict, error);
    if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
    if (!ok) return 0;
    for (const auto& [key, value] : dict) {
        if (value.kind != engine::PlistValue::Kind::Number) continue;
        if (!std::isfinite(value.number) || std::fabs(value.number) > engine::kPlistLargestNumber)
            __builtin_trap();
    }

    engine::ParticleConfig config;
    if (!engine::parseParticleConfig(dict, config, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!error.empty()) __builtin_trap();
    // Every bounded number of an accepted file lies within its bounds.
    for (const engine::ParticleBound& b : engine::kParticleBounds) {
        const auto it = dict.find(b.key);
        if (it == dict.end() || it->second.kind != engine::PlistValue::Kind::Number) continue;
        if (it->second.number < b.lowest || it->second.number > b.highest) __builtin_trap();
    }
    if (config.maxParticles < 0 || config.maxParticles > engine::kMostParticles) __builtin_trap();
    if (!std::isfinite(config.emissionRate) || config.emissionRate < 0) __builtin_trap();
    checkEmission(config);
    return 0;
}
