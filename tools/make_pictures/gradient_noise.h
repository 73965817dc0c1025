#pragma once

#include <array>
#include <cstdint>

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator*(double s, Point3 a) { return {s * a.x, s * a.y, s * a.z}; }

// Smooth 3-D gradient noise (Perlin's improved noise): 0 at every integer
// lattice point, about -1 .. 1 in between, features about one unit across.
// Sampled at points of a sphere it has no seam and no pole, unlike noise
// sampled over the map's columns and rows. The seed fixes the lattice.
class GradientNoise {
public:
    explicit GradientNoise(std::uint32_t seed);

    double at(Point3 p) const;

private:
    int hash(int x, int y, int z) const;

    std::array<std::uint8_t, 512> permutation_{};
};

// Fractal sum of `octaves` layers, each twice the frequency and half the
// amplitude of the one before, divided by the sum of the amplitudes so that
// the result stays about -1 .. 1 (mostly within -0.5 .. 0.5).
double FractalNoise(const GradientNoise& noise, Point3 p, int octaves);
