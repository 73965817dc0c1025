#pragma once

#include <cstdint>
#include <random>

// Pseudo-random numbers that are the same on every machine and every build:
// the Mersenne twister's output is fixed by the C++ standard, whereas the
// standard distributions are not, so the conversions to ranges are done here.
class FixedRandom {
public:
    explicit FixedRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1): the top 24 bits of one draw, e.g. 0x80000000 gives 0.5.
    double uniform() { return double(engine_() >> 8) * (1.0 / 16777216.0); }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }

    // Uniform in 0 .. count - 1, for count > 0.
    int below(int count) { return int(uniform() * count); }

private:
    std::mt19937 engine_;
};
