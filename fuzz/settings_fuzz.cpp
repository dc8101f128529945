// Feeds arbitrary bytes to the settings reader (files on tmpfs, where a sync costs nothing). It
// must never crash or hang, a bad file must be set aside, and what the store writes back must read
// again unchanged (a fixed point).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setConsoleLog(false);
    const std::string path = "/dev/shm/tidy-settings-fuzz-" + std::to_string(::getpid());
    const std::string aside = path + ".corrupt";
    std::remove(aside.c_str());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    engine::SettingsStore first;
    first.open(path);
    if (!first.flush()) __builtin_trap();
    const std::string written = slurp(path);

    std::remove(aside.c_str());
    engine::SettingsStore second;
    second.open(path);
    if (exists(aside)) __builtin_trap();  // our own output was taken for corrupt
    if (!second.flush()) __builtin_trap();
    if (slurp(path) != written) __builtin_trap();  // a round trip changed the values
    std::remove(path.c_str());
    return 0;
}
