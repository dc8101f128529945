/*
 * Resets the services in place and keeps the host pointer non-null, with a NoHost standing for no
 * host.
 */
#include "engine/director/services.h"

namespace engine {

void Services::reset() {
    pictures.clear();
    particles.clear();
    audio.reset();
    settings.clear();
    settings.open("");
    random.seed(1);
    host = std::make_unique<NoHost>();
}

void Services::setHost(std::unique_ptr<HostCalls> calls) {
    host = calls ? std::move(calls) : std::make_unique<NoHost>();
}

}  // namespace engine
