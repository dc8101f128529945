// What the game's nodes are made with, taken from the director (the game's one door to the
// engine): the timeline their actions, timers and listeners live on, the design canvas that
// screens and rooms cover, and the sources of particle systems.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/timeline.h"
#include "engine/particles/particle_system.h"

engine::Timeline& gameTimeline();
engine::Size gameCanvas();
// A particle system of `file`: the director's emitter files, pictures and random source.
engine::Ref<engine::ParticleSystem> createParticles(const std::string& file);
