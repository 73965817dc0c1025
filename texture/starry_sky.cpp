#include "starry_sky.h"

#include "fixed_random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Tint {
    double red;
    double green;
    double blue;
};

// Star colours from hot to cool: blue-white, white, yellow-white, orange.
constexpr std::array<Tint, 4> kTints{{{0.80, 0.87, 1.00}, {1.00, 1.00, 1.00}, {1.00, 0.95, 0.82}, {1.00, 0.84, 0.70}}};

// Stars brighter than this light their eight neighbours as well.
constexpr double kGlowFrom = 200;
// A neighbour gets this share of the star's light: 0.4 beside it, 0.15 diagonally.
constexpr double kSideGlow = 0.4;
constexpr double kCornerGlow = 0.15;

// Adds light to a pixel, saturating at 255; pixels outside the picture are skipped.
void addLight(Image24& sky, int column, int row, Tint tint, double brightness)
{
    if (column < 0 || row < 0 || column >= sky.width() || row >= sky.height())
        return;
    std::uint8_t* p = sky.row(row) + column * 3;
    const std::array<double, 3> light{tint.blue, tint.green, tint.red};
    for (int k = 0; k < 3; ++k)
        p[k] = std::uint8_t(std::min(255.0, p[k] + brightness * light[std::size_t(k)]));
}

// Brightness 35 .. 255, most stars faint: u^5 puts half of them below 42
// (0.5^5 x 220 + 35 = 41.9) and one in eighteen above 200 (u > 0.944).
double starBrightness(FixedRandom& random) { return 35 + 220 * std::pow(random.uniform(), 5.0); }

void drawStar(Image24& sky, FixedRandom& random)
{
    const int column = random.below(sky.width());
    const int row = random.below(sky.height());
    const double brightness = starBrightness(random);
    const Tint tint = kTints[std::size_t(random.below(int(kTints.size())))];
    addLight(sky, column, row, tint, brightness);
    if (brightness < kGlowFrom)
        return;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (dr != 0 || dc != 0)
                addLight(sky, column + dc, row + dr, tint, brightness * (dr == 0 || dc == 0 ? kSideGlow : kCornerGlow));
}

} // namespace

Image24 MakeStarField(int width, int height, int count, std::uint32_t seed)
{
    Image24 sky(width, height);
    FixedRandom random(seed);
    for (int i = 0; i < count; ++i)
        drawStar(sky, random);
    return sky;
}

namespace {

constexpr std::uint32_t kStarSeed = 1968;
constexpr std::int64_t kStarsPerSky = 1000;
constexpr std::int64_t kSkyPixels = 1024 * 768;

} // namespace

Image24 DrawStarrySky(int width, int height)
{
    // Rounded to the nearest star; a 1024 x 768 sky gets exactly 1000.
    const std::int64_t pixels = std::int64_t(width) * height;
    const auto count = int((kStarsPerSky * pixels + kSkyPixels / 2) / kSkyPixels);
    return MakeStarField(width, height, count, kStarSeed);
}
