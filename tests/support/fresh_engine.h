// A fresh engine, as tests and benchmarks want before (and after) each case: the director's
// scenes, timers, actions and listeners, then the services it was handed (no pictures, emitters
// or sounds cached, empty unsaved settings, seed 1, no host). The host session does the same
// at each start and stop.
#pragma once

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "tests/support/fresh_engine.h"

namespace support {

inline void resetEngine() {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.services().reset();
}

}  // namespace support
