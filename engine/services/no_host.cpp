/*
 * Answers a static host call by logging its class path, method and signature; nothing else
 * happens.
 */
#include "engine/core/log.h"
#include "engine/services/host_calls.h"

namespace engine {

void NoHost::callStaticVoid(const std::string& classPath, const std::string& method,
                            const std::string& signature) {
    log("host: no host to call %s.%s%s", classPath.c_str(), method.c_str(), signature.c_str());
}

}  // namespace engine
