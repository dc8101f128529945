/*
 * Asks the director afresh on every call and keeps nothing, so each result is what the director
 * holds at that moment.
 */
#include "game/app/node_making.h"

#include "engine/director/director.h"

using engine::Director;

engine::Timeline& gameTimeline() {
    return Director::instance().timeline();
}

engine::Size gameCanvas() {
    return Director::instance().canvasSize();
}

engine::Ref<engine::ParticleSystem> createParticles(const std::string& file) {
    Director& director = Director::instance();
    return engine::ParticleSystem::create(director.timeline(), director.particleSources(), file);
}
