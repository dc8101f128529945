// Feeds arbitrary bytes to the settings reader (files on tmpfs, where a sync costs nothing), once
// as they are and once with the closing line's count and checksum made right for them, so the
// line parser and the round trip see every input, not only those that pass the checksum. It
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

// The input as the body of a file (its own closing line, if any, dropped), closed by the line a
// store writes for it: the entry count is its lines after the first.
std::string withClosingLine(std::string body) {
    if (!body.empty() && body.back() != '\n') body += '\n';
    const size_t last = body.rfind('\n', body.size() < 2 ? 0 : body.size() - 2);
    const size_t lastStart = last == std::string::npos ? 0 : last + 1;
    if (body.compare(lastStart, 4, "end ") == 0) body.resize(lastStart);
    size_t lines = 0;
    for (char c : body) lines += c == '\n';
    return body + engine::settingsClosingLine(body, lines > 0 ? lines - 1 : 0);
}

void roundTrip(const std::string& input) {
    const std::string path = "/dev/shm/tidy-settings-fuzz-" + std::to_string(::getpid());
    const std::string aside = path + ".corrupt";
    std::remove(aside.c_str());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(input.data(), 1, input.size(), f);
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setConsoleLog(false);
    const std::string input(reinterpret_cast<const char*>(data), size);
    roundTrip(input);
    roundTrip(withClosingLine(input));
    return 0;
}
