/*
 * Turns a property-list dictionary into emitter settings. Fields looks up each key, supplies
 * fallbacks and records the first problem in the caller's error string; reading carries on after a
 * problem, and the final result is whether that string is still empty. A refused file can
 * therefore leave the config partly filled, so it is fit for use only when the parse returns true.
 */
#include "engine/particles/particle_config.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Reads the values of one dictionary; the first problem is kept in error.
class Fields {
public:
    Fields(const PlistDict& dict, std::string& error) : dict_(dict), error_(error) {}
    bool ok() const { return error_.empty(); }

    // Settings an editor may leave out read as the fallback.
    double number(const char* key, double fallback = 0) {
        const PlistValue* v = find(key);
        if (!v) return fallback;
        // The value is still returned after a failure; the caller learns of it through ok().
        if (v->kind != PlistValue::Kind::Number) fail(key, "is not a number");
        return v->number;
    }
    double required(const char* key) {
        if (!find(key)) fail(key, "is missing");
        // A missing key has failed by now and reads as 0; one of the wrong kind is reported in
        // here.
        return number(key);
    }
    std::string text(const char* key) {
        const PlistValue* v = find(key);
        if (!v || v->kind != PlistValue::Kind::String) {
            fail(key, v ? "is not a string" : "is missing");
            return {};
        }
        return v->text;
    }
    // The prefix "startColor" reads startColorRed, startColorGreen, startColorBlue and
    // startColorAlpha. A channel left out is 0.
    Color4F color(const char* prefix) {
        const std::string p = prefix;
        return {f((p + "Red").c_str()), f((p + "Green").c_str()), f((p + "Blue").c_str()),
                f((p + "Alpha").c_str())};
    }
    float f(const char* key) { return static_cast<float>(number(key)); }
    void fail(const char* key, const char* what) {
        // Later problems are dropped, so the message names the first one met.
        if (ok()) error_ = std::string("\"") + key + "\" " + what;
    }
    // A number the file gives outside its range is refused; one left out reads as its fallback.
    void bound(const ParticleBound& b) {
        const PlistValue* v = find(b.key);
        // Missing keys and wrong kinds pass here; the read that follows deals with them.
        if (!v || v->kind != PlistValue::Kind::Number) return;
        if (v->number >= b.lowest && v->number <= b.highest) return;
        char what[96];
        std::snprintf(what, sizeof what, "is %g, outside %g to %g", v->number, b.lowest, b.highest);
        fail(b.key, what);
    }

private:
    const PlistValue* find(const char* key) const {
        auto it = dict_.find(key);
        return it == dict_.end() ? nullptr : &it->second;
    }
    const PlistDict& dict_;
    std::string& error_;
};

}  // namespace

bool parseParticleConfig(const PlistDict& dict, ParticleConfig& c, std::string& error) {
    // ok() takes an empty string as success, so text left from an earlier call would fail this one
    // and hide its reason.
    error.clear();
    Fields in(dict, error);
    // Runs before the reads, so a number out of range is reported ahead of a missing key or a
    // wrong kind.
    for (const ParticleBound& b : kParticleBounds) in.bound(b);
    c.maxParticles = static_cast<int>(in.required("maxParticles"));
    c.duration = static_cast<float>(in.number("duration", -1));
    const double mode = in.number("emitterType");
    if (mode != 0 && mode != 1) in.fail("emitterType", "must be 0 (gravity) or 1 (radius)");
    // Any value but 1 gives gravity; those other than 0 have already failed the parse.
    c.mode = mode == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.angle = in.f("angle");
    c.angleVariance = in.f("angleVariance");
    c.speed = in.f("speed");
    c.speedVariance = in.f("speedVariance");
    // Gravity and radius settings are both read whatever the mode, so a bad value fails the file
    // even if its mode is not in use.
    c.gravity = {in.f("gravityx"), in.f("gravityy")};
    c.radialAccel = in.f("radialAcceleration");
    c.radialAccelVariance = in.f("radialAccelVariance");
    c.tangentialAccel = in.f("tangentialAcceleration");
    c.tangentialAccelVariance = in.f("tangentialAccelVariance");
    c.maxRadius = in.f("maxRadius");
    c.maxRadiusVariance = in.f("maxRadiusVariance");
    c.minRadius = in.f("minRadius");
    c.minRadiusVariance = in.f("minRadiusVariance");
    c.rotatePerSecond = in.f("rotatePerSecond");
    c.rotatePerSecondVariance = in.f("rotatePerSecondVariance");
    c.lifespan = static_cast<float>(in.required("particleLifespan"));
    c.lifespanVariance = in.f("particleLifespanVariance");
    c.startSize = in.f("startParticleSize");
    c.startSizeVariance = in.f("startParticleSizeVariance");
    c.finishSize = in.f("finishParticleSize");
    c.finishSizeVariance = in.f("finishParticleSizeVariance");
    // Variances may be negative and still widen the range, hence fabs. With 400 particles, size 60
    // and variance -20, the largest is 80 across: 400 * 80 * 80 = 2,560,000 square points, above
    // the limit of 2,359,296, so the file is refused.
    const float largest = std::max(c.startSize + std::fabs(c.startSizeVariance),
                                   c.finishSize + std::fabs(c.finishSizeVariance));
    const double cover = static_cast<double>(c.maxParticles) * largest * largest;
    // Skipped once something has failed, as the cover would then be worked out from values already
    // refused.
    if (in.ok() && cover > kMostCover) {
        char what[160];
        std::snprintf(what, sizeof what,
                      "of %d particles up to %g points across would cover %.0f square points, more "
                      "than %.0f",
                      c.maxParticles, largest, cover, kMostCover);
        in.fail("maxParticles", what);
    }
    c.rotationStart = in.f("rotationStart");
    c.rotationStartVariance = in.f("rotationStartVariance");
    c.rotationEnd = in.f("rotationEnd");
    c.rotationEndVariance = in.f("rotationEndVariance");
    c.sourcePosition = {in.f("sourcePositionx"), in.f("sourcePositiony")};
    c.sourcePositionVariance = {in.f("sourcePositionVariancex"), in.f("sourcePositionVariancey")};
    c.startColor = in.color("startColor");
    c.startColorVariance = in.color("startColorVariance");
    c.finishColor = in.color("finishColor");
    c.finishColorVariance = in.color("finishColorVariance");
    // Pictures are premultiplied, so only the destination factor tells the two blends apart.
    c.blend = in.number("blendFuncDestination", 771) == 1 ? BlendMode::Additive : BlendMode::Normal;
    const double position = in.number("positionType");
    if (position != 0 && position != 1 && position != 2)
        in.fail("positionType", "must be 0 (free), 1 (relative) or 2 (grouped)");
    c.positionType = static_cast<PositionType>(static_cast<int>(position));
    // Without a rate of its own, the emitter makes a full pool in one lifespan: 100 particles
    // living 4 seconds give 25 a second. A lifespan of 0 gives 0 instead of a division by zero.
    const double fallbackRate = c.lifespan > 0 ? c.maxParticles / c.lifespan : 0;
    c.emissionRate = static_cast<float>(in.number("emissionRate", fallbackRate));
    if (c.emissionRate < 0) in.fail("emissionRate", "is negative");
    // The picture's name has no fallback: a file without it is refused.
    c.textureFileName = in.text("textureFileName");
    return in.ok();
}

}  // namespace engine
