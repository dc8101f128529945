// The one uniform 32-bit random source behind every random draw (PCG32), seedable for replays.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    uint32_t next();
    // Uniform in [0, 1): next() times 2 to the power -32.
    double unit() { return next() * (1.0 / 4294967296.0); }

private:
    void seed_(uint64_t s);
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace engine
