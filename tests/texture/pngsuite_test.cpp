#include "globe_error.h"
#include "load_or_refuse.h"
#include "load_png.h"
#include "picture_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The shared collection of test PNGs, when it is there: valid files of every
// colour type, bit depth and interlacing, and malformed ones. None is copied
// into the project.

namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

// GLOBE_PNGSUITE_DIR of the run's environment (.ci/run sets it), else the
// folder the build was configured with.
fs::path SuiteFolder()
{
    const char* named = std::getenv("GLOBE_PNGSUITE_DIR");
    return named && *named ? fs::path(named) : fs::path(GLOBE_PNGSUITE_DIR);
}

const fs::path kSuite = SuiteFolder();

// Broken on purpose: names starting with "x" (the suite's convention), "bad"
// (damaged checksums and chunks), "huge_" (chunk lengths far beyond the file)
// or "empty_" (ancillary chunks of length 0, shorter than their fixed sizes).
bool IsMalformed(const std::string& name)
{
    return name.starts_with("x") || name.starts_with("bad") || name.starts_with("huge_") || name.starts_with("empty_");
}

std::vector<fs::path> SuiteFiles(bool malformed)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSuite))
        if (entry.path().extension() == ".png" && IsMalformed(entry.path().filename().string()) == malformed)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Width and height as the IHDR chunk states them, read without the decoder.
std::pair<int, int> HeaderSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto bigEndian = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {bigEndian(16), bigEndian(20)};
}

Image24 Load(const fs::path& file)
{
    Image24 image;
    LoadPng(file.string(), image);
    return image;
}

// Texels (0, 0), (31, 0), (0, 31), (31, 31) and (13, 7) of the basic pictures,
// worked out by a separate decoder (16-bit samples keep their high byte).
const std::map<std::string, std::vector<Rgb>> kBasicTexels = {
    {"basn0g01.png", {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"basn0g02.png", {{0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {170, 170, 170}, {0, 0, 0}}},
    {"basn0g04.png", {{0, 0, 0}, {119, 119, 119}, {119, 119, 119}, {238, 238, 238}, {68, 68, 68}}},
    {"basn0g08.png", {{0, 0, 0}, {31, 31, 31}, {28, 28, 28}, {3, 3, 3}, {237, 237, 237}}},
    {"basn0g16.png", {{0, 0, 0}, {186, 186, 186}, {62, 62, 62}, {0, 0, 0}, {131, 131, 131}}},
    {"basn2c08.png", {{255, 255, 255}, {255, 255, 224}, {31, 31, 31}, {0, 0, 0}, {255, 255, 18}}},
    {"basn2c16.png", {{255, 255, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {148, 198, 0}}},
    {"basn3p01.png", {{238, 255, 34}, {34, 102, 255}, {34, 102, 255}, {238, 255, 34}, {238, 255, 34}}},
    {"basn3p02.png", {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {255, 255, 0}}},
    {"basn3p04.png", {{255, 0, 0}, {0, 255, 153}, {0, 255, 153}, {255, 0, 187}, {119, 255, 0}}},
    {"basn3p08.png", {{1, 0, 0}, {1, 0, 1}, {255, 254, 254}, {255, 254, 255}, {58, 119, 0}}},
    {"basn4a08.png", {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {197, 197, 197}}},
    {"basn4a16.png", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {180, 180, 180}}},
    {"basn6a08.png", {{255, 0, 8}, {255, 0, 8}, {0, 32, 255}, {0, 32, 255}, {255, 223, 7}}},
    {"basn6a16.png", {{255, 255, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {165, 255, 0}}},
};

class PngSuite : public testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::is_directory(kSuite))
            GTEST_SKIP() << "no PNG collection at " << kSuite << " (GLOBE_PNGSUITE_DIR names another folder)";
    }
};

} // namespace

TEST_F(PngSuite, ValidFilesDecodeToTheSizeTheirHeaderStates)
{
    const std::vector<fs::path> files = SuiteFiles(false);
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Image24 image = Load(file);
        EXPECT_EQ(std::pair(image.width(), image.height()), HeaderSize(file));
        if (file.filename().string().starts_with("basn")) {
            EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(32, 32));
        }
    }
}

TEST_F(PngSuite, BasicPicturesHaveTheirKnownTexels)
{
    for (const auto& [name, texels] : kBasicTexels) {
        SCOPED_TRACE(name);
        const Image24 image = Load(kSuite / name);
        const std::pair<int, int> at[] = {{0, 0}, {31, 0}, {0, 31}, {31, 31}, {13, 7}};
        for (std::size_t i = 0; i < texels.size(); ++i)
            EXPECT_EQ(RgbAt(image, at[i].first, at[i].second), texels[i]) << at[i].first << ", " << at[i].second;
    }
}

// "ibasn0g08.png" is "basn0g08.png" stored interlaced, and so on.
TEST_F(PngSuite, InterlacedPicturesEqualTheirPlainTwins)
{
    int pairs = 0;
    for (const fs::path& file : SuiteFiles(false)) {
        const std::string name = file.filename().string();
        if (!name.starts_with("i") || !fs::exists(kSuite / name.substr(1)))
            continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(Load(file), Load(kSuite / name.substr(1)));
        ++pairs;
    }
    EXPECT_GT(pairs, 0);
}

// A malformed file either decodes (its damage is in a part the picture does not
// need) or gives the error naming it, leaving the picture as it was.
TEST_F(PngSuite, MalformedFilesDecodeOrGiveTheError)
{
    for (const fs::path& file : SuiteFiles(true)) {
        SCOPED_TRACE(file.filename().string());
        if (const std::optional<Image24> image = LoadOrExpectCleanRefusal(file)) {
            EXPECT_EQ(std::pair(image->width(), image->height()), HeaderSize(file));
        }
    }
}
