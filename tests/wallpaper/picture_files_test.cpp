#include "picture_files.h"

#include "fake_painter.h"
#include "load_png.h"
#include "save_png.h"
#include "temp_folder.h"

#include "globe_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

Image24 Loaded(const std::string& path)
{
    Image24 picture;
    LoadPng(path, picture);
    return picture;
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureFiles, EachScreenAlternatesBetweenItsTwoNames)
{
    const TempFolder folder;
    const PictureFiles files(folder.path());
    const std::string a = folder.file("wallpaper-HDMI-1-a.png"), b = folder.file("wallpaper-HDMI-1-b.png");
    EXPECT_EQ(files.write("HDMI-1", FakeStill(4, 3, 1)), a);
    EXPECT_EQ(files.write("HDMI-1", FakeStill(4, 3, 2)), b);
    EXPECT_EQ(files.write("DP-2", FakeStill(5, 2, 3)), folder.file("wallpaper-DP-2-a.png"));
    // The turn is read from the files, so a new run goes on with it.
    EXPECT_EQ(PictureFiles(folder.path()).write("HDMI-1", FakeStill(4, 3, 4)), a);
    EXPECT_EQ(Loaded(a), FakeStill(4, 3, 4));
    EXPECT_EQ(Loaded(b), FakeStill(4, 3, 2));
    EXPECT_EQ(FilesIn(folder.path()),
              (std::vector<std::string>{"wallpaper-DP-2-a.png", "wallpaper-HDMI-1-a.png", "wallpaper-HDMI-1-b.png"}));
}

TEST(PictureFiles, FailedWriteLeavesThePictureBeforeAndNoTemporaryFile)
{
    const TempFolder folder;
    const std::string path = folder.file("wallpaper-screen-a.png");
    SavePngAtomically(path, FakeStill(4, 3, 1));
    // A rename that fails: the new file's place is taken by a folder that is not empty.
    const std::string blocked = folder.file("blocked.png");
    fs::create_directories(blocked + "/inside");
    EXPECT_THROW(SavePngAtomically(blocked, FakeStill(4, 3, 2)), GlobeError);
    EXPECT_EQ(Loaded(path), FakeStill(4, 3, 1));
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"blocked.png", "wallpaper-screen-a.png"}));
    // A folder that is not there.
    EXPECT_THROW(SavePngAtomically(folder.file("missing/x.png"), FakeStill(4, 3, 2)), GlobeError);
}

// The last bytes of a PNG leave the C library's buffer when the file is
// closed: a full disk shows there, and must not pass in silence.
TEST(PictureFiles, FullDiskIsAnError)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_THROW(SavePng("/dev/full", FakeStill(4, 3, 1)), GlobeError);
}

} // namespace
