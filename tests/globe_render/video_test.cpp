/*
 * Runs the tool with --video and decodes what it wrote, to check codec, frame rate, frame count,
 * size and, for the lossless kind, every pixel. The fixture supplies the picture folder, and
 * render() puts the switches shared by the runs before those of a test. The last four tests make
 * runs fail at different points, from the choice of file name to the encoding of frames, and look
 * at what is left on disk.
 */
#include "decoded_video.h"
#include "picture_folder.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The smallest background the program takes, 651 x 721, odd both ways, so
// every video here is padded to 652 x 722.
class GlobeRenderVideo : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so the background is written before every
    // test body. The folder is declared below, yet as a member it exists before this body runs.
    GlobeRenderVideo() { pictures.write("VESZEM1.png", PlainPicture(651, 721, 250, 240, 230)); }

    ToolRun render(const std::string& arguments) const
    {
        return RunTool(pictures, "--dir " + pictures.dir() + " --sun --lights " + arguments);
    }

    PictureFolder pictures;
};

bool IsBlack(const std::uint8_t* pixel)
{
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

TEST_F(GlobeRenderVideo, TheLosslessVideoHoldsTheBytesOfThePngFramesAndABlackEdge)
{
    // One run writes both the PNG frames and the video, so the two can be compared byte for byte.
    const ToolRun run = render("--frames 3 --out " + pictures.path("frame") + " --video " + pictures.path("v.mkv"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const DecodedVideo video = DecodeVideo(pictures.path("v.mkv"));
    EXPECT_EQ(video.codec, "ffv1");
    EXPECT_EQ(video.framesPerSecond, 60);
    ASSERT_EQ(video.pictures.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        const Image24 png = Loaded(pictures.path("frame-" + std::to_string(f) + ".png"));
        const Image24& picture = video.pictures[std::size_t(f)];
        // A wrong size must stop the test here: the loops below read up to row 721 and column 651.
        ASSERT_EQ(picture.width(), 652);
        ASSERT_EQ(picture.height(), 722);
        for (int row = 0; row < 722; ++row)
            for (int column = 0; column < 652; ++column) {
                const std::uint8_t* pixel = picture.row(row) + 3 * column;
                // Rows 0 to 720 and columns 0 to 650 are the picture; row 721 and column 651 are
                // padding. The padding is sorted out first, as the PNG has no such row or column
                // to compare with.
                if (row == 721 || column == 651)
                    ASSERT_TRUE(IsBlack(pixel)) << "frame " << f << " at " << column << ", " << row;
                else
                    ASSERT_EQ(0, std::memcmp(pixel, png.row(row) + 3 * column, 3))
                        << "frame " << f << " at " << column << ", " << row;
            }
    }
    // Without this, three copies of one frame would pass.
    EXPECT_FALSE(video.pictures[0] == video.pictures[1]) << "the globe turns";
}

// Without --frames a video holds one whole turn: four frames for the 16
// texels of the test's day map.
TEST_F(GlobeRenderVideo, EachKindHoldsTheFramesAskedForAtAnEvenSize)
{
    // The ending counts whatever its case: V.WEBM gives vp9.
    const struct {
        const char* file;
        const char* frames;
        const char* codec;
        int count;
    } kinds[] = {
        {"v.mp4", "--frames 3", "h264", 3},
        {"V.WEBM", "--frames 2", "vp9", 2},
        {"v.mkv", "", "ffv1", 4},
    };
    for (const auto& k : kinds) {
        const ToolRun run = render(std::string(k.frames) + " --video " + pictures.path(k.file));
        ASSERT_EQ(run.status, 0) << k.file << ": " << run.err;
        const DecodedVideo video = DecodeVideo(pictures.path(k.file));
        EXPECT_EQ(video.codec, k.codec);
        EXPECT_EQ(video.frameCount, k.count) << k.file;
        EXPECT_EQ(video.width, 652) << k.file;
        EXPECT_EQ(video.height, 722) << k.file;
        EXPECT_EQ(video.framesPerSecond, 60) << k.file;
    }
}

// A view of another size (--size, the sky drawn for it) gives a video of
// that size, an odd side padded as ever.
TEST_F(GlobeRenderVideo, AVideoTakesTheViewsSize)
{
    const struct {
        const char* size;
        const char* file;
        int width, height;
    } sizes[] = {{"16x16", "v.mp4", 16, 16}, {"721x1000", "v.webm", 722, 1000}, {"3840x2160", "v.mp4", 3840, 2160}};
    // The third run writes to the v.mp4 of the first, so it must also replace a video already
    // there: 3840 x 2160 is expected, not 16 x 16.
    for (const auto& s : sizes) {
        const ToolRun run = render(std::string("--fit --frames 2 --size ") + s.size + " --video " + pictures.path(s.file));
        ASSERT_EQ(run.status, 0) << s.size << ": " << run.err;
        const DecodedVideo video = DecodeVideo(pictures.path(s.file));
        EXPECT_EQ(video.frameCount, 2) << s.size;
        EXPECT_EQ(video.width, s.width) << s.size;
        EXPECT_EQ(video.height, s.height) << s.size;
    }
}

TEST_F(GlobeRenderVideo, AVideoItCannotWriteIsRefusedBeforeAnyFrame)
{
    const struct {
        std::string file;
        std::string message;
    } refused[] = {
        {pictures.path("v.avi"),
         "Cannot tell the kind of video \"" + pictures.path("v.avi") + "\": its name must end in .mp4, .webm or .mkv.\n"},
        {pictures.path("v"), "Cannot tell the kind of video \"" + pictures.path("v") + "\": its name must end in .mp4, .webm or .mkv.\n"},
        {pictures.path("no-folder/v.mp4"), "Cannot write the video \"" + pictures.path("no-folder/v.mp4") + "\": "},
    };
    for (const auto& r : refused) {
        const ToolRun run = render("--frames 2 --out " + pictures.path("frame") + " --video " + r.file);
        EXPECT_EQ(run.status, 1) << r.file;
        // Only the start is compared, as the third message goes on with a reason after its colon.
        EXPECT_TRUE(run.err.starts_with(r.message)) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(std::filesystem::exists(pictures.path("frame-0.png"))) << r.file;
        EXPECT_FALSE(std::filesystem::exists(r.file));
    }
}

TEST_F(GlobeRenderVideo, AFailedRunLeavesNoVideoBehind)
{
    pictures.remove("Lights.png");
    // --lights is among the switches render() adds, so the missing Lights.png ends the run.
    const ToolRun unloaded = render("--video " + pictures.path("v.mp4"));
    EXPECT_EQ(unloaded.status, 1);
    EXPECT_NE(unloaded.err.find("Lights.png"), std::string::npos) << unloaded.err;
    EXPECT_FALSE(std::filesystem::exists(pictures.path("v.mp4")));
}

TEST_F(GlobeRenderVideo, AnOldVideoStaysWhenTheRunFailsBeforeItsFrames)
{
    const std::string old = pictures.path("old.mp4");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the tool starts.
    std::ofstream(old) << "last week's video";
    pictures.remove("Lights.png");
    // The tool must not empty its target before the pictures are loaded, or the old text would be
    // gone.
    EXPECT_EQ(render("--video " + old).status, 1);
    std::ifstream kept(old);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "last week's video");
}

// A device that is always full: the file opens, and the frames fail to go in.
TEST_F(GlobeRenderVideo, AVideoThatFailsWhileEncodingIsRemoved)
{
    const std::string full = pictures.path("full.mkv");
    // The link gives the device a name ending in .mkv, so the run gets past the check of the
    // ending.
    std::filesystem::create_symlink("/dev/full", full);
    const ToolRun run = render("--frames 3 --video " + full);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Cannot write the video \"" + full + "\": No space left on device.\n"), std::string::npos)
        << run.err;
    // is_symlink looks at the link itself and does not follow it to the device.
    EXPECT_FALSE(std::filesystem::is_symlink(full));
}

} // namespace
