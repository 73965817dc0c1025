#include "start_command.h"

#include "expect_globe_error.h"
#include "globe_error.h"
#include "picture_folder.h"
#include "scripted_host.h"
#include "start_up_view.h"
#include "starry_sky.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace {

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> log;
    for (const auto& part : parts)
        log.insert(log.end(), part.begin(), part.end());
    return log;
}

// A globe as the program has it after start-up: a white 1024 x 768 view image,
// and the pictures of a PictureFolder in its program folder.
class StartCommandTest : public ::testing::Test {
protected:
    StartCommandTest()
    {
        ShowStartUpView(globe->viewImage);
        globe->ProgramDir = pictures.dir();
    }

    PictureFolder pictures;
    std::unique_ptr<Globe> globe = std::make_unique<Globe>();
    ScriptedHost host{*globe};
};

TEST_F(StartCommandTest, StartLoadsReadsComputesAndTurnsUntilStop)
{
    host.script[3] = [&] { host.pressStop(); };
    host.keepShownImages = true;
    RunStart(*globe, host);

    EXPECT_EQ(host.log, StartLog(3));
    EXPECT_EQ(host.frames, 3);
    const TFormOfTexture& maps = globe->FormOfTexture;
    EXPECT_EQ(std::make_tuple(maps.ImageTextura.width(), maps.ImageHelp.height(), maps.ImageLights().width()),
              std::make_tuple(16, 8, 16));
    EXPECT_EQ(globe->scene.X2, 2.5);
    EXPECT_NEAR(globe->scene.SunDir.x, 0.63924, 1e-5);

    // The background is shown twice before the first frame; a frame changes
    // only pixels of the region, and only into day texels.
    const Image32 background = WithPaddingByte(PlainPicture(700, 760, 250, 240, 230));
    ASSERT_EQ(host.shownImages.size(), 5u);
    EXPECT_TRUE(host.shownImages[0] == background);
    EXPECT_TRUE(host.shownImages[1] == background);
    std::set<std::tuple<int, int, int>> dayTexels;
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 16; ++u) {
            const std::uint8_t* t = maps.ImageHelp.row(v) + 3 * u;
            dayTexels.insert({t[0], t[1], t[2]});
        }
    int globePixels = 0;
    for (int row = 0; row < 760; ++row)
        for (int column = 0; column < 700; ++column) {
            const std::uint8_t* p = globe->viewImage.row(row) + Image32::kPixelBytes * column;
            const std::uint8_t* b = background.row(row) + Image32::kPixelBytes * column;
            if (std::equal(p, p + 3, b))
                continue;
            ++globePixels;
            ASSERT_TRUE(column >= 50 && column <= 650 && row >= 130 && row <= 720) << column << ", " << row;
            ASSERT_TRUE(dayTexels.count({p[0], p[1], p[2]})) << column << ", " << row;
        }
    EXPECT_GT(globePixels, 100000);
}

// The background is loaded twice and the day map into two images; a file
// that changes in between is read again, never shown stale.
TEST_F(StartCommandTest, PicturesChangedDuringTheStartAreReadAgain)
{
    host.keepShownImages = true;
    host.script[0] = [&] { pictures.write("VESZEM1.png", PlainPicture(700, 760, 1, 2, 3)); };
    host.script[1] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    ASSERT_EQ(host.shownImages.size(), 3u);
    EXPECT_TRUE(host.shownImages[0] == WithPaddingByte(PlainPicture(700, 760, 250, 240, 230)));
    EXPECT_TRUE(host.shownImages[1] == WithPaddingByte(PlainPicture(700, 760, 1, 2, 3)));
    const TFormOfTexture& maps = globe->FormOfTexture;
    EXPECT_TRUE(maps.ImageTextura == maps.ImageHelp);

    pictures.write("EarthMap.png", PlainPicture(PictureFolder::kMapWidth, PictureFolder::kMapHeight, 9, 8, 7));
    ScriptedHost again(*globe);
    again.script[1] = [&] { again.pressStop(); };
    RunStart(*globe, again);
    EXPECT_TRUE(maps.ImageHelp == PlainPicture(PictureFolder::kMapWidth, PictureFolder::kMapHeight, 9, 8, 7));
    EXPECT_TRUE(maps.ImageTextura == maps.ImageHelp);
}

// A Start keeps the day map it decoded for the next one, never the images it
// put it into: images changed since are loaded afresh from the unchanged file.
TEST_F(StartCommandTest, AnotherStartPutsTheDayMapIntoBothImagesAfresh)
{
    host.script[1] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    TFormOfTexture& maps = globe->FormOfTexture;
    const Image24 dayMap = maps.ImageTextura;
    maps.ImageTextura.fill(1, 2, 3);
    maps.ImageHelp.fill(4, 5, 6);
    ScriptedHost again(*globe);
    again.script[1] = [&] { again.pressStop(); };
    RunStart(*globe, again);
    EXPECT_TRUE(maps.ImageTextura == dayMap);
    EXPECT_TRUE(maps.ImageHelp == dayMap);
}

TEST_F(StartCommandTest, AStopClickedWhileTheBuffersAreComputedLetsOneFrameShow)
{
    host.whileReadingParameters = [&] { host.queue([&] { host.pressStop(); }); };
    RunStart(*globe, host);
    EXPECT_EQ(host.log, StartLog(1));
}

TEST_F(StartCommandTest, AStopHandledBeforeThePicturesAreLoadedIsLost)
{
    host.script[0] = [&] { host.pressStop(); };
    host.script[2] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    EXPECT_EQ(host.frames, 2);
}

TEST_F(StartCommandTest, AStopBeforeStartDoesNotStopTheNextStart)
{
    globe->runControl.requestStop();
    host.script[3] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    EXPECT_EQ(host.frames, 3);
}

// A Start clicked during a run is served by its loop after the event step:
// the whole command again (front, background, pictures, boxes, passes) and
// frames from the new buffers, on the same stack, however many Starts.
TEST_F(StartCommandTest, EachStartDuringARunStartsItOverInPlaceAndOneStopEndsIt)
{
    // Step 0 is the early event step, 1 and 2 the first run's frames, 3 and 4
    // the second's, 5 and 6 the third's.
    host.script[2] = [&] {
        host.texts.ObsLatit = "30";
        host.pressStart();
    };
    host.script[4] = [&] {
        host.texts.ObsLatit = "45";
        host.pressStart();
    };
    host.script[6] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    EXPECT_EQ(host.log, Joined({StartLog(2), ServedStartLog(2), ServedStartLog(2)}));
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(globe->scene.ObsLatit, 45.0);
    const std::vector<const void*> frameSteps(host.eventStepStack.begin() + 1, host.eventStepStack.end());
    EXPECT_EQ(std::set<const void*>(frameSteps.begin(), frameSteps.end()).size(), 1u);
}

// Clicks and Stop in one event step count in the order they came: a Stop drops
// the Starts clicked before it, a Start after a Stop is served.
TEST_F(StartCommandTest, StartsAndAStopInOneEventStepCountInTheirOrder)
{
    const struct {
        std::string clicks; // in the first frame's event step: S for Start, T for Stop
        std::vector<std::string> log;
    } cases[] = {
        {"SSST", StartLog(1)},
        {"TSS", Joined({StartLog(1), ServedStartLog(2)})},
    };
    for (const auto& c : cases) {
        ScriptedHost clicked(*globe);
        clicked.script[1] = [&] {
            for (char click : c.clicks)
                click == 'S' ? clicked.pressStart() : clicked.pressStop();
        };
        clicked.script[3] = [&] { clicked.pressStop(); };
        RunStart(*globe, clicked);
        EXPECT_EQ(clicked.log, c.log) << c.clicks;
    }
}

// Starts clicked before the first frame are served by the Start in progress,
// which reads every picture and box after its early event step: one run, and
// one Stop ends it. A Stop in that step is still cleared by the Start.
TEST_F(StartCommandTest, StartsClickedInTheEarlyEventStepAreServedByTheStartInProgress)
{
    host.script[0] = [&] {
        host.pressStart();
        host.texts.SunLongit = "90";
        host.pressStart();
        host.pressStop();
        host.pressStart();
    };
    host.script[3] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    EXPECT_EQ(host.log, StartLog(3));
    EXPECT_NEAR(globe->scene.SunDir.y, 0.97437, 1e-5); // cos 13 degrees: the sun at longitude 90
}

// An error in a Start served by the loop goes to the error box; the run that
// was turning goes on turning, from where the failed Start left the pictures.
TEST_F(StartCommandTest, AnErrorEndsAStartServedByTheLoopAndTheRunGoesOn)
{
    host.script[1] = [&] {
        pictures.remove("Lights.png");
        host.pressStart();
    };
    host.script[3] = [&] { host.pressStop(); };
    RunStart(*globe, host);

    EXPECT_EQ(host.log, Joined({StartLog(1), {"front", "show"}, FramesLog(2)}));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(pictures.path("Lights.png")), std::string::npos) << host.errors[0];
}

TEST_F(StartCommandTest, APictureThatCannotBeLoadedEndsTheStartBeforeAnyPass)
{
    pictures.remove("EarthMap.png");
    try {
        RunStart(*globe, host);
        FAIL() << "no error";
    } catch (const GlobeError& error) {
        EXPECT_NE(std::string(error.what()).find(pictures.path("EarthMap.png")), std::string::npos) << error.what();
    }
    EXPECT_EQ(host.log, (std::vector<std::string>{"front", "show", "events"}));
    EXPECT_EQ(globe->buffers.SurfacePoints(350, 380).x, 0.0);
}

TEST_F(StartCommandTest, ABackgroundOfAnotherSizeIsRefusedAndTheViewImageKept)
{
    const struct {
        int width, height;
    } sizes[] = {{1026, 800}, {700, 1002}, {650, 800}, {700, 720}};
    for (const auto& size : sizes) {
        pictures.write("VESZEM1.png", PlainPicture(size.width, size.height, 1, 2, 3));
        ScriptedHost refused(*globe);
        try {
            RunStart(*globe, refused);
            ADD_FAILURE() << "no error for " << size.width << " x " << size.height;
        } catch (const GlobeError& error) {
            EXPECT_EQ(std::string(error.what()), "The background picture \"" + pictures.path("VESZEM1.png") + "\" is " +
                                                     std::to_string(size.width) + " x " + std::to_string(size.height) +
                                                     " pixels; it must be between 651 x 721 and 1025 x 1001");
        }
        EXPECT_TRUE(globe->viewImage == WithPaddingByte(PlainPicture(1024, 768, 255, 255, 255)));
        EXPECT_EQ(refused.log, std::vector<std::string>{"front"});
    }
}

TEST_F(StartCommandTest, BackgroundsAtTheLimitsAreTaken)
{
    const struct {
        int width, height;
    } sizes[] = {{651, 721}, {1025, 1001}};
    for (const auto& size : sizes) {
        pictures.write("VESZEM1.png", PlainPicture(size.width, size.height, 1, 2, 3));
        ScriptedHost taken(*globe);
        taken.script[1] = [&] { taken.pressStop(); };
        RunStart(*globe, taken);
        EXPECT_EQ(taken.frames, 1);
        EXPECT_EQ(std::make_tuple(globe->viewImage.width(), globe->viewImage.height()),
                  std::make_tuple(size.width, size.height));
    }
}

// A window of another size than the background gets the starry sky drawn at
// its size; one of the background's size, the picture.
TEST_F(StartCommandTest, AViewOfAnotherSizeStartsFromTheSkyDrawnAtItsSize)
{
    const struct {
        ViewSize wanted;
        bool drawn;
    } cases[] = {{{800, 900}, true}, {{700, 760}, false}, {{1025, 1001}, true}, {{651, 721}, true}};
    for (const auto& c : cases) {
        ScriptedHost sized(*globe);
        sized.wantedSize = c.wanted;
        sized.keepShownImages = true;
        sized.script[1] = [&] { sized.pressStop(); };
        RunStart(*globe, sized);
        const Image32 background = c.drawn ? WithPaddingByte(DrawStarrySky(c.wanted.width, c.wanted.height))
                                           : WithPaddingByte(PlainPicture(700, 760, 250, 240, 230));
        ASSERT_EQ(sized.shownImages.size(), 3u);
        EXPECT_TRUE(sized.shownImages[0] == background) << c.wanted.width << " x " << c.wanted.height;
        EXPECT_TRUE(sized.shownImages[1] == background) << c.wanted.width << " x " << c.wanted.height;
        EXPECT_TRUE(globe->backdrop == background);
        EXPECT_EQ(std::make_tuple(globe->viewImage.width(), globe->viewImage.height()),
                  std::make_tuple(c.wanted.width, c.wanted.height));
    }
}

TEST_F(StartCommandTest, AViewSizeTheBuffersCannotTakeIsRefused)
{
    ScriptedHost sized(*globe);
    sized.wantedSize = ViewSize{1026, 800};
    try {
        RunStart(*globe, sized);
        ADD_FAILURE() << "no error";
    } catch (const GlobeError& error) {
        EXPECT_EQ(std::string(error.what()), "The view is 1026 x 800 pixels; it must be between 651 x 721 and 1025 x 1001");
    }
    EXPECT_TRUE(globe->viewImage == WithPaddingByte(PlainPicture(1024, 768, 255, 255, 255)));
}

// The frames a Start on these pictures shows (both backgrounds, then three
// frames) with Sun, night light and Clouds as given.
std::vector<Image32> ShownByAStart(const PictureFolder& pictures, bool clouds)
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = pictures.dir();
    ScriptedHost host(*globe);
    host.sun = host.nightLight = true;
    host.clouds = clouds;
    host.keepShownImages = true;
    host.script[3] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    EXPECT_TRUE(globe->FormOfTexture.ImageTextura == Loaded(pictures.path("EarthMap.png")))
        << "the wrap width comes from the day map";
    return host.shownImages;
}

// Ticked, the Clouds box has a Start sample the clouds picture from its first
// frame: the frames are those of a Start whose day map is the clouds picture.
TEST(StartWithClouds, DrawsTheFramesOfAStartWhoseDayMapIsTheClouds)
{
    const PictureFolder pictures;
    const PictureFolder cloudsAsDayMap;
    cloudsAsDayMap.write("EarthMap.png", Loaded(pictures.path("Earthclouds.png")));
    const std::vector<Image32> ticked = ShownByAStart(pictures, true);
    ASSERT_EQ(ticked.size(), 5u);
    EXPECT_TRUE(ticked == ShownByAStart(cloudsAsDayMap, false));
    EXPECT_FALSE(ticked == ShownByAStart(pictures, false)) << "the clouds are seen";
}

// Ticked, a clouds picture that is missing or of another size than the day
// map ends the Start, named in the error, before any pass; unticked, a Start
// reads no clouds picture.
TEST(StartWithClouds, ACloudsPictureMissingOrOfAnotherSizeEndsOnlyATickedStart)
{
    const auto missing = [](const PictureFolder& pictures) { pictures.remove("Earthclouds.png"); };
    const auto ofSize = [](int width, int height) {
        return [=](const PictureFolder& pictures) {
            pictures.write("Earthclouds.png", PlainPicture(width, height, 1, 2, 3));
        };
    };
    const struct {
        std::function<void(const PictureFolder&)> damage;
        bool ticked;
        std::string error; // %s stands for the clouds picture's path
    } cases[] = {
        {missing, true, "Cannot load picture \"%s\": file not found"},
        {ofSize(17, 8), true, "The clouds picture \"%s\" is 17 x 8 pixels; it must be the size of the day map, 16 x 8"},
        {ofSize(16, 9), true, "The clouds picture \"%s\" is 16 x 9 pixels; it must be the size of the day map, 16 x 8"},
        {missing, false, ""},
        {ofSize(8, 4), false, ""},
    };
    for (const auto& c : cases) {
        const PictureFolder pictures;
        c.damage(pictures);
        auto globe = std::make_unique<Globe>();
        globe->ProgramDir = pictures.dir();
        ScriptedHost host(*globe);
        host.clouds = c.ticked;
        host.script[1] = [&] { host.pressStop(); };
        if (c.error.empty()) {
            RunStart(*globe, host);
            EXPECT_EQ(host.frames, 1);
            continue;
        }
        std::string error = c.error;
        error.replace(error.find("%s"), 2, pictures.path("Earthclouds.png"));
        ExpectGlobeError([&] { RunStart(*globe, host); }, error);
        EXPECT_EQ(host.log, (std::vector<std::string>{"front", "show", "events"}));
        EXPECT_EQ(globe->FormOfTexture.ImageHelp.width(), 0) << "the sampled map is not replaced";
    }
}

} // namespace
