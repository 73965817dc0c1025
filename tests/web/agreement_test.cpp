// What the program computes in extended precision is the same in the
// native program (the x87 unit and the C library) and in the web page
// (WebAssembly, whose long double web/extended/ makes x87 arithmetic): each
// case hashes the program's results over many inputs, and the hashes below
// are the native build's. The same source runs in both builds.

#include "extended_math.h"
#include "fixed_text.h"
#include "lighting.h"
#include "number_text.h"
#include "read_parameters.h"
#include "sun_shading.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "top_edge.h"
#include "vector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

// FNV-1a over the bytes of the values added.
class Hash {
public:
    template <typename Value>
    void add(const Value& value)
    {
        unsigned char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        for (unsigned char byte : bytes)
            hash_ = (hash_ ^ byte) * 0x100000001b3ull;
    }
    void add(const TPoint3D& p)
    {
        add(p.x);
        add(p.y);
        add(p.z);
    }
    // An extended value by its sign, exponent and 64-bit significand: the
    // same whether a long double is stored in 10 bytes or in 16.
    void addExtended(long double x)
    {
        add(std::signbit(x));
        if (x == 0 || !std::isfinite(x)) {
            add(std::isnan(x) ? 2 : std::isinf(x) ? 1 : 0);
            return;
        }
        int exponent = 0;
        const long double fraction = std::fabs(std::frexp(x, &exponent));
        add(exponent);
        add(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    }
    void add(const std::string& text)
    {
        for (char ch : text)
            add(ch);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Random numbers the same in every build: the generator's words are fixed by
// the standard, the distributions of the libraries are not.
double Uniform(std::mt19937_64& random, double low, double high)
{
    return low + (high - low) * (double(random() >> 11) * 0x1p-53);
}

// A random extended value from 2^-40 to 2^40.
long double RandomExtended(std::mt19937_64& random)
{
    const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
    const int exponent = int(random() % 81) - 40;
    const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return (random() & 1) ? -value : value;
}

TEST(ExtendedAgreement, ArithmeticOfRandomOperands)
{
    std::mt19937_64 random(1);
    Hash hash;
    for (int i = 0; i < 100000; ++i) {
        const long double a = RandomExtended(random), b = RandomExtended(random);
        hash.addExtended(a + b);
        hash.addExtended(a - b);
        hash.addExtended(a * b);
        hash.addExtended(a / b);
        hash.addExtended(std::sqrt(std::fabs(a)));
    }
    EXPECT_EQ(hash.value(), 0x33aea35868044044ull);
}

// The constants as the arithmetic takes them (times a one the compiler does
// not know, so that the product is not worked out before the program runs).
TEST(ExtendedAgreement, Constants)
{
    volatile long double unknownOne = 1;
    const long double one = unknownOne;
    EXPECT_EQ(kPi * one, 0xc.90fdaa22168c235p-2L);
    EXPECT_EQ(kOneOver180 * one, 0xb.60b60b60b60b60bp-11L);
    EXPECT_EQ(0.05L * one, 0xc.ccccccccccccccdp-8L);
    EXPECT_EQ(0.1L * one, 0xc.ccccccccccccccdp-7L);
    EXPECT_EQ(1.15L * one, 0x9.333333333333333p-3L);
    EXPECT_EQ(kShortestLength * one, 0xf.79687aed3eec551p-87L);
}

// The viewer of every latitude and the sun of every place, to a tenth of a
// degree: the degrees in radians, their sines and cosines, the products.
TEST(ExtendedAgreement, ViewerAndSunForEveryTenthOfADegree)
{
    Hash hash;
    for (int tenths = -3600; tenths <= 3600; ++tenths) {
        SceneState scene;
        scene.SetViewer(1.0, tenths / 10.0, 100.0);
        hash.add(scene.ViewDir);
        hash.add(scene.ProjXy);
        hash.add(scene.ProjZy);
        scene.SunLongit = tenths / 10.0;
        scene.SunLatit = (tenths * 7 % 1801) / 10.0;
        scene.SetSunDirection();
        hash.add(scene.SunDir);
    }
    EXPECT_EQ(hash.value(), 0x8028326e03942839ull);
}

// The light factors by their definition (logarithm, arctangent, square root,
// exponentials) and by the quick way, over the lit range and near 1.
TEST(ExtendedAgreement, LightFactorsOfDenseCosines)
{
    std::mt19937_64 random(2);
    Hash hash;
    for (int i = 0; i < 60000; ++i) {
        const double lit = Uniform(random, 0.1, 1.0);
        const double c = i % 2 == 0 ? lit : 1.0 - std::ldexp(lit, -8 - i % 40);
        const LightFactors defined = LightFactorsForCosine(c), quick = QuickLightFactorsForCosine(c);
        hash.add(defined.land);
        hash.add(defined.sea);
        hash.add(quick.land);
        hash.add(quick.sea);
    }
    EXPECT_EQ(hash.value(), 0xb5ad777d98ba3ddull);
}

// Texels by their definition (the arctangents of longitude and latitude),
// near the poles and the seam most of all. The points are made with square
// roots only, which every build rounds alike.
TEST(ExtendedAgreement, TexelsNearThePolesAndTheSeam)
{
    std::mt19937_64 random(3);
    Hash hash;
    for (int i = 0; i < 60000; ++i) {
        double x = Uniform(random, -1, 1), y = Uniform(random, -1, 1), z = Uniform(random, -1, 1);
        if (i % 3 == 1) { // near the seam at longitude 180
            x = -std::fabs(x);
            y = std::ldexp(y, -(i % 50));
        } else if (i % 3 == 2) { // near a pole
            x = std::ldexp(x, -(i % 40));
            y = std::ldexp(y, -(i % 40));
        }
        const double length = std::sqrt(x * x + y * y + z * z);
        const TTexCoord texel = TexCoordAt({x / length, y / length, z / length}, 2048, 1024);
        hash.add(texel.u);
        hash.add(texel.v);
    }
    EXPECT_EQ(hash.value(), 0x2bdd09f9bb76a96cull);
}

// Box texts as numbers (powers of ten included) and the top edge's text.
TEST(ExtendedAgreement, NumbersOfTheBoxes)
{
    const char* texts[] = {"15",     "-1.2",        "2.5",        "0.1",         "1.575",      "1e30",
                           "1.5e-300", "7e308",     "123456789012345678901234567890", ".5e-4910", "49.99999",
                           "3.14159265358979323846", "-0.000001", "1e27",        "1e28",       "9.87654321e123"};
    Hash hash;
    for (const char* x1 : texts) {
        try {
            hash.add(ReadNumber(x1));
            SceneState scene;
            const ParameterTexts boxes{.X1 = x1, .X2 = "2.5", .Y1 = "-1.2"};
            hash.add(SetY2(scene, boxes, 1024, 768));
        } catch (const GlobeError& error) {
            hash.add(std::string(error.what()));
        }
    }
    EXPECT_EQ(hash.value(), 0xdba80c63e811a8eull);
}

// The texts the program writes: the top edge's two decimals and the four of
// a gesture's boxes, for many values, ties and near-ties among them.
TEST(ExtendedAgreement, TextsOfTheBoxes)
{
    std::mt19937_64 random(4);
    Hash hash;
    for (int i = 0; i < 20000; ++i) {
        const double x1 = Uniform(random, -3, 3), x2 = x1 + Uniform(random, 0.01, 6), y1 = Uniform(random, -3, 3);
        hash.add(FormatFixed2(ComputeY2(x1, x2, y1, 1024, 768)));
        hash.add(FormatFixed2(i / 800.0 - 12.5)); // ties at the third decimal
        hash.add(FixedText(Uniform(random, -180, 180), 4));
        hash.add(FixedText(i / 20000.0 - 0.5, 4)); // ties at the fifth decimal
    }
    EXPECT_EQ(hash.value(), 0xefa2d7404a4f8c0bull);
}

// The night light's threshold of every draw, and the sky blue of shaded blues.
TEST(ExtendedAgreement, ThresholdsAndSkyBlues)
{
    Hash hash;
    for (int i = 0; i < (1 << 16); ++i)
        hash.add(NightThreshold(i / 65536.0));
    for (float blue = 255.01f; blue < 4017.0f; blue += 0.37f) {
        const Rgb sky = SkyBlue(blue);
        hash.add(sky.red);
        hash.add(sky.green);
    }
    EXPECT_EQ(hash.value(), 0x65dd057e3670ca4bull);
}

// Whole scenes: every buffer the three passes fill.
TEST(ExtendedAgreement, WholeScenes)
{
    constexpr int kWidth = 1024, kHeight = 768;
    const struct {
        ParameterTexts texts;
        std::uint64_t hash;
    } scenes[] = {
        {{}, 0x235cd9dd8076bba4ull},
        {{.ObsLatit = "0", .SunLongit = "170"}, 0xd05d5f33e217e118ull},
        {{.ObsLatit = "-45", .SunLatit = "-10"}, 0x2fc0f33d5a2f0a6eull},
        {{.X1 = "-1.5", .X2 = "1.5", .Y1 = "-1.5", .Y2 = "0.75"}, 0x4685e39f9d63cd39ull},
        {{.SunLongit = "1", .SunLatit = "15"}, 0xd20e9bcecba9f490ull}, // the glint in front
    };
    for (const auto& [texts, expected] : scenes) {
        SceneState scene;
        ReadScene(scene, texts, kWidth, kHeight);
        auto buffers = std::make_unique<PixelBuffers>();
        ComputeSurfacePoints(scene, *buffers, kWidth, kHeight);
        ComputeLighting(scene, *buffers, kWidth, kHeight);
        ComputeTexCoords(*buffers, kWidth, kHeight, 2048, 1024);
        Hash hash;
        const PixelBuffers& b = *buffers;
        for (int column = 0; column < kWidth; ++column)
            for (int row = 0; row < kHeight; ++row) {
                hash.add(b.SurfacePoints(column, row));
                hash.add(b.LandLight(column, row));
                hash.add(b.SeaLight(column, row));
                hash.add(b.TexCoords(column, row).u);
                hash.add(b.TexCoords(column, row).v);
            }
        hash.add(scene.RayT);
        EXPECT_EQ(hash.value(), expected) << texts.ObsLatit << " " << texts.SunLongit << " " << texts.X1;
    }
}

} // namespace
