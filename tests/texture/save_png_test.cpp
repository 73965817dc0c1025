// What SavePng writes is read back exactly, and a write that cannot be
// completed is an error, never a silent half file.

#include "globe_error.h"
#include "load_png.h"
#include "save_png.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every byte of every pixel drawn from a seed, rows of several lengths: no
// filter or compression setting may change one.
Image32 Noise(int width, int height, std::uint32_t seed)
{
    Image32 picture(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            std::uint8_t* p = picture.row(r) + 4 * c;
            for (int byte = 0; byte < 3; ++byte) {
                seed = seed * 1664525u + 1013904223u;
                p[byte] = std::uint8_t(seed >> 24);
            }
        }
    return picture;
}

TEST(SavePng, IsReadBackExactly)
{
    TempFolder folder;
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {257, 31}, {1024, 9}}) {
        const Image32 picture = Noise(width, height, std::uint32_t(width * 7 + height));
        const std::string path = folder.file("noise.png");
        SavePng(path, picture);
        Image24 back;
        LoadPng(path, back);
        EXPECT_TRUE(WithPaddingByte(back) == picture) << width << " x " << height;
    }
}

// The PNG library meets the full disk while it writes, or the last bytes do
// when they go out: either way the write fails, naming the file.
TEST(SavePng, AFullDiskIsAnError)
{
    for (const auto& [width, height] : {std::pair{640, 480}, {2, 2}}) {
        try {
            SavePng("/dev/full", Noise(width, height, 1));
            ADD_FAILURE() << "a write to a full disk went through";
        } catch (const GlobeError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Cannot write \"/dev/full\": ", 0), 0u) << error.what();
        }
    }
}

} // namespace
