// The five pictures the build makes, read back the way the program reads them.
#include "pixel_image.h"
#include "load_png.h"
#include "starry_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

Image24 loadMade(const std::string& name)
{
    Image24 picture;
    LoadPng(std::string(GLOBE_PICTURES_DIR) + "/" + name, picture);
    return picture;
}

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// The map's texel under a longitude (degrees east, 0 .. 360) and latitude
// (degrees north), by the program's convention: column 0 at longitude 0 with
// columns running east, row 0 at the north pole. On a 2048 x 1024 map,
// longitude 31.2 and latitude 30 give column 177 and row 341.
int columnOf(const Image24& map, double longitude) { return int(std::floor(longitude / 360 * map.width())); }
int rowOf(const Image24& map, double latitude) { return int((90 - latitude) / 180 * map.height()); }

// The mean colour of the 7 x 7 texels around a place: one stray texel (a JPEG
// ringing, a lone lamp) cannot decide a test.
Colour meanAround(const Image24& map, double longitude, double latitude)
{
    const int column = columnOf(map, longitude), row = rowOf(map, latitude);
    Colour sum;
    for (int r = row - 3; r <= row + 3; ++r)
        for (int c = column - 3; c <= column + 3; ++c) {
            const std::uint8_t* p = map.row(r) + ((c + map.width()) % map.width()) * 3;
            sum.blue += p[0];
            sum.green += p[1];
            sum.red += p[2];
        }
    return {sum.red / 49, sum.green / 49, sum.blue / 49};
}

// Sea as the program tells it: blue at least as strong as red and green.
bool isSea(Colour c) { return c.blue >= c.red && c.blue >= c.green; }

struct Place {
    const char* name;
    double longitude;
    double latitude;
};

TEST(MadePictures, EveryPictureHasTheSizeTheProgramExpects)
{
    const struct {
        const char* file;
        int width;
        int height;
    } cases[] = {
        {"EarthMap.png", 2048, 1024}, {"MapEarth.png", 2048, 1024}, {"Lights.png", 2048, 1024},
        {"Earthclouds.png", 2048, 1024}, {"VESZEM1.png", 1024, 768},
    };
    for (const auto& expected : cases) {
        const Image24 picture = loadMade(expected.file);
        EXPECT_EQ(picture.width(), expected.width) << expected.file;
        EXPECT_EQ(picture.height(), expected.height) << expected.file;
    }
}

TEST(MadePictures, UntickingCloudsBringsBackTheSameDayMap)
{
    EXPECT_TRUE(loadMade("MapEarth.png") == loadMade("EarthMap.png"));
}

TEST(MadePictures, DayMapShowsSandWhereDesertsAreAndBlueSeaWhereOceansAre)
{
    const Image24 day = loadMade("EarthMap.png");
    for (const Place& desert : {Place{"Sahara", 10, 24}, Place{"Rub' al Khali", 50, 20}, Place{"Australia", 130, -25}}) {
        const Colour c = meanAround(day, desert.longitude, desert.latitude);
        EXPECT_GT(c.red, 120) << desert.name;
        EXPECT_GT(c.red, c.blue + 40) << desert.name;
    }
    for (const Place& ocean : {Place{"mid-Pacific", 210, 0}, Place{"South Pacific", 220, -20}, Place{"Indian Ocean", 75, -20}}) {
        const Colour c = meanAround(day, ocean.longitude, ocean.latitude);
        EXPECT_TRUE(isSea(c)) << ocean.name;
        EXPECT_LT(c.red, 30) << ocean.name;
        EXPECT_GT(c.blue, 30) << ocean.name;
    }
}

// Along longitude 0 the Gulf of Guinea (3 N) is sea and the Sahel of Burkina
// Faso (15 N) is land. A map that starts at 180 W would put the Pacific under
// both.
TEST(MadePictures, ColumnZeroIsAtLongitudeZero)
{
    const Image24 day = loadMade("EarthMap.png");
    EXPECT_TRUE(isSea(meanAround(day, 0, 3)));
    EXPECT_FALSE(isSea(meanAround(day, 0, 15)));
    EXPECT_FALSE(isSea(meanAround(day, 0.5, 48.8))) << "France, just west of Paris";
    EXPECT_TRUE(isSea(meanAround(day, 359.5, 50))) << "the Channel's western approaches";
}

// How many of the 7 x 7 lights texels around a place the program would show:
// it shows a lights texel only where its red exceeds 30.
int shownAround(const Image24& lights, double longitude, double latitude)
{
    const int column = columnOf(lights, longitude), row = rowOf(lights, latitude);
    int shown = 0;
    for (int r = row - 3; r <= row + 3; ++r)
        for (int c = column - 3; c <= column + 3; ++c)
            shown += lights.row(r)[((c + lights.width()) % lights.width()) * 3 + 2] > 30;
    return shown;
}

TEST(MadePictures, LightsShineAlongTheNileAndInEuropeAndNotOverTheOceans)
{
    const Image24 lights = loadMade("Lights.png");
    for (const Place& lit : {Place{"Cairo", 31.2, 30}, Place{"the Nile at Asyut", 31.2, 27.2}, Place{"Paris", 2.4, 48.9},
                             Place{"Benelux", 5, 51}}) {
        EXPECT_GE(shownAround(lights, lit.longitude, lit.latitude), 5) << lit.name;
    }
    for (const Place& dark : {Place{"mid-Pacific", 210, 0}, Place{"South Atlantic", 345, -30}, Place{"Sahara", 10, 24}}) {
        EXPECT_EQ(shownAround(lights, dark.longitude, dark.latitude), 0) << dark.name;
        EXPECT_LT(meanAround(lights, dark.longitude, dark.latitude).red, 5) << dark.name;
    }
}

// Clouds only whiten: every channel of the clouded map is at least that of the
// day map, and a blue-dominant (sea) texel stays blue-dominant, so the sea
// keeps its glint under thin cloud.
TEST(MadePictures, CloudsOnlyWhitenAndKeepTheSeaBlue)
{
    const Image24 day = loadMade("EarthMap.png");
    const Image24 clouds = loadMade("Earthclouds.png");
    int darkened = 0, seaTurnedLand = 0;
    for (int r = 0; r < day.height(); ++r)
        for (int c = 0; c < day.width() * 3; c += 3) {
            const std::uint8_t* d = day.row(r) + c;
            const std::uint8_t* w = clouds.row(r) + c;
            darkened += w[0] < d[0] || w[1] < d[1] || w[2] < d[2];
            const bool daySea = d[0] >= d[1] && d[0] >= d[2];
            seaTurnedLand += daySea && (w[0] < w[1] || w[0] < w[2]);
        }
    EXPECT_EQ(darkened, 0);
    EXPECT_EQ(seaTurnedLand, 0);
}

// How much the clouds whiten the rows between two latitudes, on average: the
// sum of the three channels' rise over the day map, 0 (clear) to 765.
double whiteningBetween(const Image24& day, const Image24& clouds, double north, double south)
{
    double sum = 0;
    long count = 0;
    for (int r = rowOf(day, north); r < rowOf(day, south); ++r)
        for (int c = 0; c < day.width() * 3; ++c, ++count)
            sum += clouds.row(r)[c] - day.row(r)[c];
    return sum / double(count) * 3;
}

TEST(MadePictures, CloudsGatherAtTheEquatorAndInTheStormBeltsMoreThanOverTheSubtropics)
{
    const Image24 day = loadMade("EarthMap.png");
    const Image24 clouds = loadMade("Earthclouds.png");
    const double equator = whiteningBetween(day, clouds, 10, 0);
    const double northStorms = whiteningBetween(day, clouds, 60, 40);
    const double southStorms = whiteningBetween(day, clouds, -40, -60);
    for (const auto& [north, south] : {std::pair{30.0, 15.0}, std::pair{-15.0, -30.0}}) {
        const double subtropics = whiteningBetween(day, clouds, north, south);
        EXPECT_GT(subtropics, 10) << "some cloud everywhere, " << north;
        EXPECT_GT(equator, 1.5 * subtropics) << north;
        EXPECT_GT(northStorms, 1.5 * subtropics) << north;
        EXPECT_GT(southStorms, 1.5 * subtropics) << north;
    }
}

// The cloud at the last column runs on into the first: across longitude 0 the
// clouded map changes no more than between two neighbouring columns elsewhere.
TEST(MadePictures, CloudsHaveNoSeamAtLongitudeZero)
{
    const Image24 clouds = loadMade("Earthclouds.png");
    auto columnStep = [&](int left, int right) {
        double sum = 0;
        for (int r = 0; r < clouds.height(); ++r)
            for (int k = 0; k < 3; ++k)
                sum += std::abs(clouds.row(r)[left * 3 + k] - clouds.row(r)[right * 3 + k]);
        return sum / clouds.height();
    };
    double typical = 0;
    for (int c = 256; c < clouds.width(); c += 256)
        typical += columnStep(c - 1, c) / 7;
    EXPECT_LT(columnStep(clouds.width() - 1, 0), 1.5 * typical);
}

// The program draws the same sky for a view of the background's size.
TEST(MadePictures, BackgroundIsTheSkyTheProgramDrawsAtItsSize)
{
    const Image24 sky = loadMade("VESZEM1.png");
    EXPECT_TRUE(sky == DrawStarrySky(sky.width(), sky.height()));
}

// A sky drawn for a view of another size is as dense with stars, not stretched.
TEST(MadePictures, SkiesOfOtherSizesHaveAsManyStarsPerPixel)
{
    const auto litShare = [](const Image24& sky) {
        std::int64_t lit = 0;
        for (int r = 0; r < sky.height(); ++r)
            for (int c = 0; c < sky.width(); ++c) {
                const std::uint8_t* p = sky.row(r) + c * 3;
                lit += p[0] != 0 || p[1] != 0 || p[2] != 0;
            }
        return double(lit) / (double(sky.width()) * sky.height());
    };
    const double background = litShare(loadMade("VESZEM1.png"));
    for (const auto& [width, height] : {std::pair{3840, 2160}, std::pair{640, 480}, std::pair{721, 1000}})
        EXPECT_NEAR(litShare(DrawStarrySky(width, height)) / background, 1.0, 0.2) << width << " x " << height;
}

TEST(MadePictures, BackgroundIsBlackSpaceWithStarsOfVariedBrightness)
{
    const Image24 sky = loadMade("VESZEM1.png");
    int black = 0, faint = 0, bright = 0;
    for (int r = 0; r < sky.height(); ++r)
        for (int c = 0; c < sky.width(); ++c) {
            const std::uint8_t* p = sky.row(r) + c * 3;
            const int strongest = std::max({p[0], p[1], p[2]});
            black += strongest == 0;
            faint += strongest > 0 && strongest < 80;
            bright += strongest >= 200;
        }
    EXPECT_GT(black, sky.width() * sky.height() * 99 / 100);
    EXPECT_GT(faint, 300);
    EXPECT_GT(bright, 10);
    EXPECT_LT(bright, faint / 5);
}

} // namespace
