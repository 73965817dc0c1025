#include "globe_error.h"
#include "load_png.h"
#include "picture_bytes.h"
#include "picture_store.h"
#include "png_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The picture LoadPng makes of the file as it stands.
Image24 Plain(const std::string& path)
{
    Image24 picture;
    LoadPng(path, picture);
    return picture;
}

std::string LoadError(const std::function<void()>& load)
{
    try {
        load();
    } catch (const GlobeError& error) {
        return error.what();
    }
    return "";
}

// Every load gives what the file holds at that moment, however often the
// same bytes come back, whatever the caller did to the last picture it got,
// and with other files loaded in between.
TEST(PictureStore, EveryLoadGivesWhatTheFileHoldsNow)
{
    TempFolder folder;
    const std::string map = folder.file("map.png");
    const std::string other = folder.file("other.png");
    WritePng(other, PlainRgb(5, 1, 9, 9, 9));
    const struct {
        const char* step;
        PngDescription contents;
    } steps[] = {
        {"first load", PlainRgb(8, 3, 10, 20, 30)},
        {"same bytes", PlainRgb(8, 3, 10, 20, 30)},
        {"changed", PlainRgb(8, 3, 1, 2, 3)},
        {"new size", PlainRgb(4, 6, 1, 2, 3)},
        {"first bytes again", PlainRgb(8, 3, 10, 20, 30)},
    };
    PictureStore store;
    for (const auto& step : steps) {
        WritePng(map, step.contents);
        for (int load = 0; load < 2; ++load) {
            Image24 picture;
            store.load(map, picture);
            EXPECT_EQ(picture, Plain(map)) << step.step << ", load " << load;
            SetRgb(picture, 0, 0, 0, 0, 0); // what the caller does with its copy stays there
            Image24 between;
            store.load(other, between);
            EXPECT_EQ(between, Plain(other)) << step.step;
        }
    }
}

// A failing load raises LoadPng's error and changes neither the picture nor
// what the store serves once the file holds its bytes again.
TEST(PictureStore, AFailedLoadLeavesThePictureAndTheStoreAsTheyWere)
{
    TempFolder folder;
    const std::string path = folder.file("map.png");
    WritePng(path, PlainRgb(3, 2, 10, 20, 30));
    const std::vector<std::uint8_t> good = EncodePng(PlainRgb(3, 2, 10, 20, 30));
    PictureStore store;
    Image24 picture;
    store.load(path, picture);
    const Image24 before = picture;
    for (const auto& damage : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'G', 'I', 'F'}}) {
        WriteBytes(path, damage);
        const std::string error = LoadError([&] { store.load(path, picture); });
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error, LoadError([&] { Image24 plain; LoadPng(path, plain); }));
        EXPECT_EQ(picture, before);
    }
    std::filesystem::remove(path);
    EXPECT_THROW(store.load(path, picture), GlobeError);
    WriteBytes(path, good);
    Image24 again;
    store.load(path, again);
    EXPECT_EQ(again, before);
}

} // namespace
