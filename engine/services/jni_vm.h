// Starts a JVM inside this process (for tests and desktop tools; on Android the system owns it).
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// A process can hold only one JVM: when one is running it is returned and the arguments are
// ignored. Returns null with the reason in error when the JVM cannot start.
JavaVM* createJavaVm(const std::string& classPath, const std::vector<std::string>& options,
                     std::string& error);

}  // namespace engine
