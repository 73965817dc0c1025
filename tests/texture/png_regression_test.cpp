#include "load_or_refuse.h"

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
        if (const std::optional<Image24> image = LoadOrExpectCleanRefusal(file)) {
            EXPECT_GT(image->width(), 0);
        }
    }
}
