#pragma once

#include <cstdint>

// The pseudo-random source of the night lights: uniform in [0, 1), seeded once
// with a fixed value, so every run of the program flickers the same way. The
// sequence goes on across Start commands; nothing reseeds it.
//
// SplitMix64: one 64-bit state stepped by the golden-ratio increment and mixed;
// the top 53 bits of the mixed value, times 2^-53, give a double in [0, 1).
class FrameRandom {
public:
    static constexpr std::uint64_t kSeed = 20050417;

    explicit FrameRandom(std::uint64_t seed = kSeed) : state_(seed) {}

    double next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};
