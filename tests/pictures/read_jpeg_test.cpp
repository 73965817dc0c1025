// Reading the NASA maps: the colours in the right order, and every failure of
// the JPEG library turned into a GlobeError naming the file, never an abort.
#include "globe_error.h"
#include "map_orientation.h"
#include "read_jpeg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kDayJpeg = GLOBE_DAY_JPEG;

// A file in the temporary folder holding the given bytes, removed at the end of the test.
class ScratchFile {
public:
    explicit ScratchFile(const std::vector<char>& bytes)
        : path_((std::filesystem::temp_directory_path() / ("read-jpeg-" + std::to_string(getpid()) + ".jpg")).string())
    {
        std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<char> bytesOf(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectErrorNaming(const std::string& fileName, const std::string& why)
{
    try {
        ReadJpeg(fileName);
        ADD_FAILURE() << why << ": no error";
    } catch (const GlobeError& error) {
        EXPECT_NE(std::string(error.what()).find(fileName), std::string::npos) << why << ": " << error.what();
    }
}

TEST(ReadJpeg, DecodesTheDayMapInBlueGreenRedOrder)
{
    const Image24 map = ReadJpeg(kDayJpeg);
    ASSERT_EQ(map.width(), 2048);
    ASSERT_EQ(map.height(), 1024);
    // The map starts at 180 W: the mid-Pacific (150 W, the equator) is column
    // 170, row 512; its blue is the third byte in memory's blue-green-red order.
    const std::uint8_t* pacific = map.row(512) + 170 * 3;
    EXPECT_GT(pacific[0], 30);
    EXPECT_LT(pacific[2], 20);
}

TEST(ReadJpeg, EveryFailureIsAnErrorNamingTheFile)
{
    expectErrorNaming("/nonexistent/earth.jpg", "missing file");
    const std::vector<char> whole = bytesOf(kDayJpeg);
    ASSERT_GT(whole.size(), 1000u);
    {
        const ScratchFile notJpeg(std::vector<char>{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 0});
        expectErrorNaming(notJpeg.path(), "PNG signature");
    }
    {
        const ScratchFile truncated(std::vector<char>(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)));
        expectErrorNaming(truncated.path(), "cut in half");
    }
    {
        std::vector<char> damaged = whole;
        for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i)
            damaged[i] = char(0xFF);
        const ScratchFile corrupt(damaged);
        expectErrorNaming(corrupt.path(), "damaged entropy data");
    }
}

// Turning by half the width puts the old middle column first, and turning twice
// gives back the map.
TEST(StartAtGreenwich, MovesTheMiddleColumnToColumnZero)
{
    const Image24 map = ReadJpeg(kDayJpeg);
    const Image24 turned = StartAtGreenwich(map);
    for (int r : {0, 400, 1023}) {
        EXPECT_EQ(std::vector<std::uint8_t>(turned.row(r), turned.row(r) + 3),
                  std::vector<std::uint8_t>(map.row(r) + 1024 * 3, map.row(r) + 1025 * 3));
        EXPECT_EQ(std::vector<std::uint8_t>(turned.row(r) + 1024 * 3, turned.row(r) + 1025 * 3),
                  std::vector<std::uint8_t>(map.row(r), map.row(r) + 3));
    }
    EXPECT_TRUE(StartAtGreenwich(turned) == map);
}

} // namespace
