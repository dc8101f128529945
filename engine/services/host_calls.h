// Calls into the host (the Android activity): static void methods looked up by name and JNI
// signature. A missing method, class or VM makes the call a logged no-op.
#pragma once

#include <string>

namespace engine {

class HostCalls {
public:
    virtual ~HostCalls() = default;
    virtual void callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature) = 0;
};

// Used when no host is attached: logs the failed lookup.
class NoHost : public HostCalls {
public:
    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;
};

}  // namespace engine
