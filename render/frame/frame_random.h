#pragma once

#include <cstdint>

// The pseudo-random source of the night lights: uniform in [0, 1), seeded once
// with a fixed value, so every run of the program flickers the same way. The
// sequence goes on across Start commands; nothing reseeds it.
//
// SplitMix64: one 64-bit state stepped by the golden-ratio increment and mixed;
// the top 53 bits of the mixed value, times 2^-53, give a double in [0, 1).
// Draw i is a function of the state and i alone, so a frame can take the draw
// of any pixel out of turn (ahead) and step past all of its draws at once (skip).
class FrameRandom {
public:
    static constexpr std::uint64_t kSeed = 20050417;

    explicit FrameRandom(std::uint64_t seed = kSeed) : state_(seed) {}

    double next()
    {
        const double draw = ahead(0);
        skip(1);
        return draw;
    }
    // The draw that next() gives after `count` other draws.
    double ahead(std::uint64_t count) const { return Mixed(state_ + (count + 1) * kStep); }
    // Takes `count` draws without looking at them.
    void skip(std::uint64_t count) { state_ += count * kStep; }

private:
    static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ull;

    static double Mixed(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }

    std::uint64_t state_;
};
