#include "picture_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// Sizes on both sides of 1 MB, from which a block is mapped on its own, and a
// 2048 x 1024 map's 6,291,456 bytes, which end inside a huge page.
constexpr std::size_t kSizes[] = {1, 4095, (std::size_t(1) << 20) - 1, std::size_t(1) << 20, 2048 * 1024 * 3};

bool AllZero(const PictureBlock& bytes)
{
    return std::all_of(bytes.data(), bytes.data() + bytes.size(), [](std::uint8_t b) { return b == 0; });
}

// Byte i holds i mod 251, so that a shifted or shortened copy differs.
void Number(PictureBlock& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes.data()[i] = std::uint8_t(i % 251);
}

} // namespace

// A block is zero-filled however its memory was used before: each one here
// takes the place of one written all over and freed.
TEST(PictureBlock, EveryNewBlockIsZeroFilled)
{
    for (const std::size_t size : kSizes)
        for (int round = 0; round < 2; ++round) {
            PictureBlock bytes(size);
            ASSERT_EQ(bytes.size(), size);
            EXPECT_TRUE(AllZero(bytes)) << size << " bytes, round " << round;
            std::fill_n(bytes.data(), size, std::uint8_t(0xff));
        }
}

TEST(PictureBlock, ACopyHoldsTheSameBytesInItsOwnBlock)
{
    for (const std::size_t size : kSizes) {
        PictureBlock original(size);
        Number(original);
        PictureBlock copy(original);
        PictureBlock assigned;
        assigned = original;
        for (const PictureBlock* made : {&copy, &assigned}) {
            ASSERT_EQ(made->size(), size);
            EXPECT_TRUE(std::equal(original.data(), original.data() + size, made->data())) << size << " bytes";
            EXPECT_NE(made->data(), original.data());
        }
        copy.data()[size - 1] ^= 1;
        EXPECT_EQ(original.data()[size - 1], std::uint8_t((size - 1) % 251)) << size << " bytes";
    }
}

TEST(PictureBlock, AMoveHandsTheBlockOverAndLeavesNone)
{
    PictureBlock original(std::size_t(1) << 20);
    std::uint8_t* const block = original.data();
    PictureBlock moved(std::move(original));
    EXPECT_EQ(moved.data(), block);
    EXPECT_EQ(moved.size(), std::size_t(1) << 20);
    EXPECT_EQ(original.data(), nullptr);
    EXPECT_EQ(original.size(), 0u);
}
