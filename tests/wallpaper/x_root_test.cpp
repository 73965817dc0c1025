// The X root window's background under a real X server (Xvfb): what a
// screenshot of the root shows is the pictures, each at its screen's place.
#include "x_root_setter.h"

#include "background_process.h"
#include "command_run.h"
#include "globe_error.h"
#include "fake_painter.h"
#include "load_png.h"
#include "picture_files.h"
#include "temp_folder.h"
#include "xvfb_server.h"

#include <xcb/xcb.h>


#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// The root is larger than the area its screens cover, so the tests also see what is drawn where no
// screen is.
constexpr int kRootWidth = 80;
constexpr int kRootHeight = 50;

// The root's pixels as a screenshot takes them.
Image24 RootShot(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The size comes from the setup of a connection opened for this shot, so a shot taken after a
    // resize has the new size.
    const int width = screen->width_in_pixels, height = screen->height_in_pixels;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, std::uint16_t(width),
                      std::uint16_t(height), ~0u),
        nullptr);
    Image24 shot(width, height);
    const std::uint8_t* words = xcb_get_image_data(reply);
    // The loop counts on four bytes a pixel without padding between rows, and keeps the first
    // three. At a width of 80, the pixel in row 1, column 2 starts at byte 4 * 82 = 328.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            std::copy_n(words + 4 * (r * width + c), 3, shot.row(r) + 3 * c);
    std::free(reply);
    xcb_disconnect(connection);
    return shot;
}

// The screenshot's pixels under one screen.
Image24 Part(const Image24& shot, int x, int y, int width, int height)
{
    // The part must lie inside the shot, as nothing is clipped here. For a part 40 wide at x 40, y
    // 10, the first row copied is row 10 of the shot, from byte 120 on for 120 bytes.
    Image24 part(width, height);
    for (int r = 0; r < height; ++r)
        std::copy_n(shot.row(y + r) + 3 * x, 3 * width, part.row(r));
    return part;
}

// Whether a pixmap of that id still exists on the server.
bool PixmapExists(const std::string& display, std::uint32_t pixmap)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // The server answers a request about an unknown id with an error, which leaves the reply null.
    // Freeing null below does nothing.
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, pixmap), nullptr);
    const bool exists = reply != nullptr;
    std::free(reply);
    xcb_disconnect(connection);
    return exists;
}

// The pixmap id kept in a property of the root, or 0 where there is none. The atom is asked for
// only if it exists, so looking up a name does not create it.
std::uint32_t RootPixmapId(const std::string& display, const std::string& property)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::uint16_t(property.size()), property.c_str()), nullptr);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_PIXMAP, 0, 1), nullptr);
    std::uint32_t pixmap = 0;
    // The request's last argument, 1, counts 32-bit units, while the length here is in bytes,
    // hence 4. A missing property or one of another type has length 0 and leaves the id at 0.
    if (reply && xcb_get_property_value_length(reply) == 4)
        pixmap = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    std::free(atom);
    xcb_disconnect(connection);
    return pixmap;
}

// GoogleTest builds the fixture anew for each test, so each has its own server and state folder,
// and no root picture is left over from the test before.
class XRootTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (server_.display().empty())
            GTEST_SKIP() << "no X server for this test: " << server_.whyNot();
    }

    // Writes one picture for each screen and pairs it with its path, as a setter takes them. The
    // moment changes the pixels, so two calls with different moments can be told apart on the
    // root.
    std::vector<ScreenPicture> writePictures(UtcSeconds moment)
    {
        std::vector<ScreenPicture> pictures;
        for (const ScreenShape& screen : screens_)
            pictures.push_back({screen, files_.write(screen.name, FakeStill(screen.width, screen.height, moment))});
        return pictures;
    }

    XvfbServer server_{kRootWidth, kRootHeight};
    TempFolder state_;
    // Declared after state_, since members are built in that order and this one needs the folder's
    // path.
    PictureFiles files_{state_.path()};
    // The second screen reaches over the root's edge, as a layout can while it changes.
    const std::vector<ScreenShape> screens_{{"DP-1", 0, 0, 40, 30, true}, {"HDMI-1", 40, 10, 50, 20, false}};
};

TEST_F(XRootTest, ScreenshotOfTheRootIsThePictures)
{
    XRootSetter setter(server_.display());
    setter.set(writePictures(7));
    const Image24 shot = RootShot(server_.display());
    EXPECT_EQ(Part(shot, 0, 0, 40, 30), FakeStill(40, 30, 7));
    // The screen spans columns 40 to 90 but the root ends at 80, so only the picture's first 40
    // columns can be seen. They must be cut off, not scaled to fit.
    EXPECT_EQ(Part(shot, 40, 10, 40, 20), Part(FakeStill(50, 20, 7), 0, 0, 40, 20));
    EXPECT_EQ(Part(shot, 0, 30, 40, 20), Image24(40, 20)); // no screen there: black
    EXPECT_EQ(Part(shot, 40, 0, 40, 10), Image24(40, 10));

    const std::uint32_t pixmap = RootPixmapId(server_.display(), "_XROOTPMAP_ID");
    EXPECT_NE(pixmap, 0u);
    // Programs look for the root's picture under either name, so both must give the same pixmap.
    EXPECT_EQ(RootPixmapId(server_.display(), "ESETROOT_PMAP_ID"), pixmap);
}

TEST_F(XRootTest, NextRenewalReplacesThePictureAndFreesTheOldOne)
{
    XRootSetter setter(server_.display());
    setter.set(writePictures(7));
    const std::uint32_t first = RootPixmapId(server_.display(), "_XROOTPMAP_ID");
    // An X server frees a client's pixmaps when its connection closes unless the client asked to
    // have them retained. Without that, the property would name a pixmap that is gone.
    ASSERT_TRUE(PixmapExists(server_.display(), first)); // kept after the setter's connection closed
    setter.set(writePictures(8));
    EXPECT_EQ(Part(RootShot(server_.display()), 0, 0, 40, 30), FakeStill(40, 30, 8));
    EXPECT_NE(RootPixmapId(server_.display(), "_XROOTPMAP_ID"), first);
    // A retained pixmap has no client left to clean up after it, so each renewal must free the one
    // before or the server's memory would grow.
    EXPECT_FALSE(PixmapExists(server_.display(), first));
}

TEST_F(XRootTest, DisplayThatDoesNotAnswerIsAnError)
{
    EXPECT_FALSE(XDisplayAnswers(":99999"));
    XRootSetter setter(":99999");
    // Writing the pictures needs no display, so it is the setter that meets the dead one.
    EXPECT_THROW(setter.set(writePictures(1)), GlobeError);
}

// The program as a user runs it in a plain X11 session: the root shows the
// picture it printed the path of.
TEST_F(XRootTest, ProgramSetsTheRootOfAPlainSession)
{
    // With the Wayland, sway and desktop variables taken away, only DISPLAY is left to choose by,
    // which leads to the X root even if the tests are run from another desktop.
    const CommandResult run = RunCommand({"env", "-u", "WAYLAND_DISPLAY", "-u", "SWAYSOCK", "-u", "XDG_CURRENT_DESKTOP",
                                          "-u", "QT_QPA_PLATFORM", "DISPLAY=" + server_.display(),
                                          "XDG_STATE_HOME=" + state_.path(), GLOBE_PATH, "--wallpaper", "--once"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The last line: the path of the picture, in the state folder.
    const std::string lines = run.output.substr(0, run.output.size() - 1);
    // The closing newline is already cut off, so the last one found stands before the path. With a
    // single line rfind gives npos, and npos + 1 is 0, which takes the whole text.
    const std::string path = lines.substr(lines.rfind('\n') + 1);
    EXPECT_TRUE(path.starts_with(state_.file("globe/wallpaper-"))) << run.output;
    Image24 written;
    LoadPng(path, written);
    EXPECT_EQ(RootShot(server_.display()), written);
}

// Looks every 50 milliseconds, by the steady clock so that a change of the wall clock does not
// alter the wait. The last look, after the loop, still counts a file that came just at the end.
bool AppearsWithin(const std::string& path, std::chrono::seconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(path);
}

// A running wallpaper renews at once when the screen changes its size (here
// through RandR, as a display's settings do), at the new size.
TEST_F(XRootTest, RunningWallpaperRenewsWhenTheScreenChangesSize)
{
    const std::string display = server_.display();
    // Only whether the command could be run matters here, not its exit status.
    if (!RunCommand({"xrandr", "-display", display, "--version"}).started)
        GTEST_SKIP() << "xrandr is not installed (Debian's x11-xserver-utils)";
    // A local object, so the program is ended before the fixture's server and folder go. With
    // marks 60 minutes apart, a second picture within seconds is put down to the change of size
    // and not to the schedule.
    const BackgroundProcess wallpaper({"env", "-u", "WAYLAND_DISPLAY", "-u", "SWAYSOCK", "-u", "XDG_CURRENT_DESKTOP", "-u",
                             "QT_QPA_PLATFORM", "DISPLAY=" + display, "XDG_STATE_HOME=" + state_.path(), GLOBE_PATH,
                             "--wallpaper", "--every", "60"});
    ASSERT_TRUE(AppearsWithin(state_.file("globe/wallpaper-screen-a.png"), std::chrono::seconds(20)));
    // Each step needs the one before: the mode is defined, then offered to the output, then
    // switched to. The numbers after the name are the pixel clock, four horizontal and four
    // vertical timings, of which the first, 64 and 40, are the visible size.
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"--newmode", "64x40_test", "1", "64", "65", "66", "67", "40", "41", "42", "43"},
          {"--addmode", "screen", "64x40_test"},
          {"--output", "screen", "--mode", "64x40_test"}}) {
        std::vector<std::string> command{"xrandr", "-display", display};
        command.insert(command.end(), step.begin(), step.end());
        const CommandResult result = RunCommand(command);
        ASSERT_EQ(result.status, 0) << result.output;
    }
    // The first renewal took the a name, so the next one must appear as b.
    const std::string renewed = state_.file("globe/wallpaper-screen-b.png");
    ASSERT_TRUE(AppearsWithin(renewed, std::chrono::seconds(20)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the root set after the file
    Image24 written;
    LoadPng(renewed, written);
    EXPECT_EQ(written.width(), 64);
    EXPECT_EQ(written.height(), 40);
    // The root itself is now 64 by 40, so the whole shot is compared: a picture of the old size or
    // a root not set again would fail.
    EXPECT_EQ(RootShot(display), written);
}

} // namespace
