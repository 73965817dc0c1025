/*
 * Runs whole renewals with a fake painter, real picture files in a temporary folder and a setter
 * that records instead of touching a desktop. A renewal paints and writes the pictures first, then
 * hands them to the setter, and gives back the paths with an optional fault. The tests follow that
 * path and break it at the painter, the folder, the setter and the screen list in turn.
 */
#include "wallpaper_renewal.h"

#include "fake_painter.h"
#include "globe_error.h"
#include "load_png.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Records what it was asked to set, or fails as told.
class RecordingSetter : public WallpaperSetter {
public:
    std::string mechanism() const override { return "the recorder"; }
    bool onePictureForAll() const override { return onePicture; }
    void set(const std::vector<ScreenPicture>& pictures) override
    {
        // Thrown before anything is recorded, so set_ holds only pictures that were set without a
        // fault.
        if (!failure.empty())
            throw GlobeError(failure);
        set_ = pictures;
    }

    bool onePicture = false;
    std::string failure;
    std::vector<ScreenPicture> set_;
};

// The sizes differ and the primary screen comes second, so a mixed-up size or a choice by position
// shows.
const std::vector<ScreenShape> kScreens{{"DP-1", 0, 0, 6, 4, false}, {"HDMI-1", 6, 0, 5, 3, true}};

TEST(WallpaperRenewal, OnePictureAScreenAtItsSizeSetAtItsPlace)
{
    const TempFolder state;
    RecordingSetter setter;
    const WallpaperRenewal renewal(FakePainter(), PictureFiles(state.path()), &setter, "");
    const RenewalOutcome outcome = renewal.renew(kScreens, 42);
    EXPECT_FALSE(outcome.fault);
    ASSERT_EQ(setter.set_.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(setter.set_[i].screen.name, kScreens[i].name);
        EXPECT_EQ(setter.set_[i].path, state.file("wallpaper-" + kScreens[i].name + "-a.png"));
        Image24 written;
        LoadPng(setter.set_[i].path, written);
        // FakeStill works the size and the moment into its pixels, so equality shows that the
        // picture was painted for this screen at moment 42.
        EXPECT_EQ(written, FakeStill(kScreens[i].width, kScreens[i].height, 42));
    }
}

TEST(WallpaperRenewal, FaultsAreOneLineWithThePicturesWritten)
{
    const TempFolder state;
    RecordingSetter setter;
    setter.failure = "it broke";
    const WallpaperRenewal failing(FakePainter(), PictureFiles(state.path()), &setter, "");
    RenewalOutcome outcome = failing.renew(kScreens, 1);
    EXPECT_EQ(outcome.fault, "the background was not set through the recorder: it broke");
    EXPECT_EQ(outcome.paths.size(), 2u);

    // Without a setter the last argument decides: a text there is reported as the fault, while an
    // empty one, as in fileOnly below, means that writing the files is enough.
    const WallpaperRenewal noDesktop(FakePainter(), PictureFiles(state.path()), nullptr, "no desktop recognised");
    outcome = noDesktop.renew(kScreens, 1);
    EXPECT_EQ(outcome.fault, "no desktop recognised");
    // The names end in b because the failed renewal above had already written the a files in the
    // same folder.
    EXPECT_EQ(outcome.paths, (std::vector<std::string>{state.file("wallpaper-DP-1-b.png"),
                                                       state.file("wallpaper-HDMI-1-b.png")}));

    outcome = noDesktop.renew({}, 1);
    EXPECT_EQ(outcome.fault, "no screens to draw for: the window system lists none");
    EXPECT_TRUE(outcome.paths.empty());

    const WallpaperRenewal fileOnly(FakePainter(), PictureFiles(state.path()), nullptr, "");
    EXPECT_FALSE(fileOnly.renew(kScreens, 1).fault);
}

TEST(WallpaperRenewal, PainterOrFolderThatFailsSetsNothing)
{
    const TempFolder state;
    RecordingSetter setter;
    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto failingPainter = [](int, int, UtcSeconds) -> Image24 { throw GlobeError("Cannot load picture"); };
    RenewalOutcome outcome = WallpaperRenewal(failingPainter, PictureFiles(state.path()), &setter, "").renew(kScreens, 1);
    EXPECT_EQ(outcome.fault, "Cannot load picture");
    EXPECT_TRUE(setter.set_.empty());

    outcome = WallpaperRenewal(FakePainter(), PictureFiles(state.file("missing/")), &setter, "").renew(kScreens, 1);
    ASSERT_TRUE(outcome.fault);
    EXPECT_TRUE(outcome.fault->starts_with("Cannot write \"" + state.file("missing/wallpaper-DP-1-a.png")))
        << *outcome.fault;
    // DP-1 is the first screen, so its write fails before any path can be reported.
    EXPECT_TRUE(outcome.paths.empty());
    EXPECT_TRUE(setter.set_.empty());
}

TEST(WallpaperRenewal, OnePictureForAllIsThePrimaryScreens)
{
    const TempFolder state;
    RecordingSetter setter;
    setter.onePicture = true;
    WallpaperRenewal(FakePainter(), PictureFiles(state.path()), &setter, "").renew(kScreens, 1);
    ASSERT_EQ(setter.set_.size(), 1u);
    EXPECT_EQ(setter.set_.front().screen.name, "HDMI-1");
}

} // namespace
