#include "globe_error.h"
#include "load_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Files that once crashed or hung the loader (found by fuzzing) stay here as
// fixtures: each must now decode or give the error naming it, leaving the
// picture as it was.

namespace fs = std::filesystem;

TEST(PngRegressions, EveryFixtureDecodesOrGivesTheError)
{
    std::vector<fs::path> files;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(GLOBE_PNG_FIXTURES_DIR, noFolder))
        if (entry.path().extension() == ".png")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty())
        GTEST_SKIP() << "no fixtures in " << GLOBE_PNG_FIXTURES_DIR;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Image24 image(2, 2);
        image.fill(1, 2, 3);
        const Image24 before = image;
        try {
            LoadPng(file.string(), image);
            EXPECT_GT(image.width(), 0);
        } catch (const GlobeError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Cannot load picture \"" + file.string() + "\": "))
                << error.what();
            EXPECT_EQ(image, before);
        }
    }
}
