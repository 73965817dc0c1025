#include "gradient_noise.h"

#include "fixed_random.h"

#include <cmath>
#include <numeric>

namespace {

// Perlin's quintic fade 6t^5 - 15t^4 + 10t^3: 0 at 0, 1 at 1, 0.5 at 0.5, with
// zero first and second derivatives at both ends, so the layers join smoothly.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double lerp(double t, double a, double b) { return a + t * (b - a); }

// The twelve edge directions of a cube, and four of them again to fill sixteen
// slots for a 4-bit hash. A table, not Perlin's branches: the hash is random,
// so branches on it would be mispredicted half of the time.
constexpr std::array<Point3, 16> kGradients{{
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
    {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
    {1, 1, 0}, {0, -1, 1}, {-1, 1, 0}, {0, -1, -1},
}};

// Dot product of the offset (x, y, z) with the hash's direction: e.g. hash 0
// gives x + y, hash 5 gives -x + z.
double gradient(int hash, double x, double y, double z)
{
    const Point3& g = kGradients[std::size_t(hash & 15)];
    return g.x * x + g.y * y + g.z * z;
}

// Moves each layer's lattice off the one before, so that the lattice points of
// all layers do not meet at the origin, where the sum would always be 0.
constexpr Point3 kOctaveShift{17.31, -9.17, 5.73};

} // namespace

GradientNoise::GradientNoise(std::uint32_t seed)
{
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    FixedRandom random(seed);
    for (int i = 255; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(random.below(i + 1))]);
    for (std::size_t i = 0; i < permutation_.size(); ++i)
        permutation_[i] = order[i & 255];
}

int GradientNoise::hash(int x, int y, int z) const
{
    return permutation_[std::size_t(permutation_[std::size_t(permutation_[std::size_t(x)] + y)] + z)];
}

double GradientNoise::at(Point3 p) const
{
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = int(fx) & 255, y = int(fy) & 255, z = int(fz) & 255;
    const double dx = p.x - fx, dy = p.y - fy, dz = p.z - fz;
    const double u = fade(dx), v = fade(dy), w = fade(dz);
    auto corner = [&](int i, int j, int k) {
        return gradient(hash(x + i, y + j, z + k), dx - i, dy - j, dz - k);
    };
    return lerp(w,
        lerp(v, lerp(u, corner(0, 0, 0), corner(1, 0, 0)), lerp(u, corner(0, 1, 0), corner(1, 1, 0))),
        lerp(v, lerp(u, corner(0, 0, 1), corner(1, 0, 1)), lerp(u, corner(0, 1, 1), corner(1, 1, 1))));
}

double FractalNoise(const GradientNoise& noise, Point3 p, int octaves)
{
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise.at(p);
        total += amplitude;
        amplitude *= 0.5;
        p = 2.0 * p + kOctaveShift;
    }
    return sum / total;
}
