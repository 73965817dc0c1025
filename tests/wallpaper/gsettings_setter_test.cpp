// GNOME's setter against the real GSettings: Debian's gsettings command and
// the desktop's schemas, with GSettings' keyfile backend in a temporary
// configuration folder instead of the user's dconf.
#include "gsettings_setter.h"

#include "command_run.h"
#include "fake_painter.h"
#include "file_uri.h"
#include "temp_folder.h"
#include "wallpaper_renewal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kSchema = "org.gnome.desktop.background";

class GsettingsSetterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Listing the keys fails where the command is missing and also where the schema is, so one
        // call decides whether to skip.
        const CommandResult schema = RunCommand({"gsettings", "list-keys", kSchema});
        if (!schema.started || schema.status != 0)
            GTEST_SKIP() << "gsettings or GNOME's schemas are not installed (libglib2.0-bin, "
                            "gsettings-desktop-schemas): "
                         << schema.output;
        // Set in this process's environment, so that the commands run later, by the setter and by
        // Get alike, use the same temporary store.
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
        // PictureFiles is given this folder directly in the tests, and a write into a folder that
        // is not there is a fault.
        std::filesystem::create_directories(state_.file("globe"));
    }
    void TearDown() override
    {
        unsetenv("GSETTINGS_BACKEND");
        unsetenv("XDG_CONFIG_HOME");
    }

    // Reads one key back as gsettings prints it, without the newline. A string comes in its
    // GVariant quotes, so expected values carry them too: 'zoom', not zoom.
    static std::string Get(const char* key)
    {
        const CommandResult result = RunCommand({"gsettings", "get", kSchema, key});
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output.substr(0, result.output.find('\n'));
    }

    TempFolder config_;
    TempFolder state_;
    // The primary screen is the second one, so a setter given the first screen's picture by
    // mistake would be noticed.
    const std::vector<ScreenShape> screens_{{"DP-1", 0, 0, 32, 18, false}, {"HDMI-1", 32, 0, 24, 16, true}};
};

TEST_F(GsettingsSetterTest, BothKeysHoldTheNewPictureAfterEachRenewal)
{
    GsettingsSetter setter(kSchema, true);
    const WallpaperRenewal renewal(FakePainter(), PictureFiles(state_.file("globe/")), &setter, "");
    // The third round shows the names alternating back to a. The moment stays the same, so only
    // the path tells one renewal from the next.
    for (const char* side : {"a", "b", "a"}) {
        const RenewalOutcome outcome = renewal.renew(screens_, 1'766'000'000);
        ASSERT_FALSE(outcome.fault) << *outcome.fault;
        // One picture for all screens: the primary one's.
        const std::string path = state_.file("globe/wallpaper-HDMI-1-") + side + ".png";
        ASSERT_EQ(outcome.paths, std::vector<std::string>{path});
        const std::string uri = "'" + FileUri(path) + "'";
        EXPECT_EQ(Get("picture-uri"), uri);
        EXPECT_EQ(Get("picture-uri-dark"), uri);
        EXPECT_EQ(Get("picture-options"), "'zoom'");
    }
}

TEST_F(GsettingsSetterTest, FailingSetterIsOneLineAndThePicturesAreWritten)
{
    // Here gsettings runs and refuses the schema itself, unlike the test below, where it cannot be
    // run at all.
    GsettingsSetter setter("org.example.no.such.schema", false);
    const WallpaperRenewal renewal(FakePainter(), PictureFiles(state_.file("globe/")), &setter, "");
    const RenewalOutcome outcome = renewal.renew(screens_, 1'766'000'000);
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(*outcome.fault, "the background was not set through gsettings (org.example.no.such.schema): "
                              "\"gsettings\" ended with status 1: No such schema “org.example.no.such.schema”");
    // The path is reported beside the fault because the picture is written before the setter is
    // called.
    EXPECT_EQ(outcome.paths, std::vector<std::string>{state_.file("globe/wallpaper-HDMI-1-a.png")});
    EXPECT_TRUE(std::filesystem::exists(outcome.paths.front()));
}

TEST_F(GsettingsSetterTest, MissingSetterIsOneLineAndThePicturesAreWritten)
{
    // Copied into a string, as the pointer from getenv may not outlast the setenv that follows.
    const std::string path = std::getenv("PATH");
    setenv("PATH", state_.path().c_str(), 1);
    GsettingsSetter setter(kSchema, true);
    const RenewalOutcome outcome =
        WallpaperRenewal(FakePainter(), PictureFiles(state_.file("globe/")), &setter, "").renew(screens_, 0);
    // Put back before the assertions: a failed ASSERT returns from the test at once and would
    // leave later tests without their PATH.
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(*outcome.fault, "the background was not set through gsettings (org.gnome.desktop.background): "
                              "\"gsettings\" cannot be run: No such file or directory");
    EXPECT_EQ(outcome.paths.size(), 1u);
}

} // namespace
