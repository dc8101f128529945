// Feeds arbitrary bytes to the particle property-list reader: deep nesting, cycles of entities,
// one byte, huge numbers. It must answer with a dictionary or a reason, never crash or hang, and
// what it accepts must stay within the sizes it promises.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/particles/plist_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlistDict dict;
    std::string error;
    const bool ok = engine::readPlist(reinterpret_cast<const char*>(data), size, dict, error);
    if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
    if (!ok) return 0;
    for (const auto& [key, value] : dict) {
        if (value.kind != engine::PlistValue::Kind::Number) continue;
        if (!std::isfinite(value.number) || std::fabs(value.number) > engine::kPlistLargestNumber)
            __builtin_trap();
    }
    return 0;
}
