/*
 * Checks how loading a picture fails. A table of bad files is made one by one in a temporary
 * folder, and each must raise GlobeError with the file's path and leave the target picture
 * unchanged. Lack of memory is tried in a child process under a lowered limit. The last tests call
 * the PNG functions directly, for the size limits and for buffers that do not fit.
 */
#include "globe_error.h"
#include "load_png.h"
#include "png_fixture.h"
#include "png_library.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct BadFile {
    const char* name;
    // Puts the file at the path (or leaves nothing there).
    std::function<void(const std::string& path)> make;
    // Looked for only behind the path, since a file name such as "a folder.png" would otherwise
    // satisfy its own reason. An empty reason accepts any message.
    const char* reason; // part of the message after the file name
};

std::vector<std::uint8_t> ValidPng() { return EncodePng(PlainRgb(40, 30, 9, 8, 7)); }

std::vector<std::uint8_t> FirstHalf(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// Sizes one past 16384 are tried on each side separately; where both sides are too large, the
// message about the width is the one expected.
const std::vector<BadFile> kBadFiles = {
    {"missing", [](const std::string&) {}, "file not found"},
    {"empty", [](const std::string& path) { WriteBytes(path, {}); }, "file is empty"},
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "a folder"},
    {"not a PNG", [](const std::string& path) { WriteBytes(path, Bytes("GIF89a" + std::string(100, ' '))); }, "not a PNG file"},
    {"only the signature", [](const std::string& path) { WriteBytes(path, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}); },
     "file ends too early"},
    {"truncated", [](const std::string& path) { WriteBytes(path, FirstHalf(ValidPng())); }, ""},
    {"header without pixels", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(4, 4)); }, "broken PNG file"},
    {"100000 x 100000", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(100000, 100000)); }, "wider than 16384"},
    {"20000 x 20000", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(20000, 20000)); }, "wider than 16384"},
    {"16385 x 1", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(16385, 1)); }, "wider than 16384"},
    {"1 x 16385", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(1, 16385)); }, "higher than 16384"},
    // The largest accepted size gets as far as decoding, and fails there for lack of pixels.
    {"16384 x 16384 without pixels", [](const std::string& path) { WriteBytes(path, HeaderOnlyPng(16384, 16384)); },
     "broken PNG file"},
};

// Exits with 0 when the load fails with the loader's error, which goes to stderr.
[[noreturn]] void LoadWithLittleMemory(const std::string& path)
{
    // 400u << 20 is 419,430,400 bytes of address space for the whole process. The hard limit drops
    // too, and an unprivileged process cannot raise it again, so this must run only in a child
    // process.
    const rlimit limit{400u << 20, 400u << 20};
    setrlimit(RLIMIT_AS, &limit);
    Image24 image;
    try {
        LoadPng(path, image);
    } catch (const GlobeError& error) {
        std::fputs(error.what(), stderr);
        std::exit(0);
    }
    // Reached only when the load succeeds, so that the caller's check for code 0 fails.
    std::exit(1);
}

} // namespace

TEST(LoadPngErrors, NameTheFileAndLeaveThePictureAsItWas)
{
    TempFolder folder;
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        // The row's name becomes the file name, so it must hold no slash and be unique: all rows
        // share one folder.
        const std::string path = folder.file(std::string(bad.name) + ".png");
        bad.make(path);
        // Filled rather than empty, so that a load which clears or partly overwrites the picture
        // before failing shows up in the comparison below.
        Image24 image(5, 3);
        image.fill(9, 8, 7);
        const Image24 before = image;
        try {
            LoadPng(path, image);
            ADD_FAILURE() << "no error";
        } catch (const GlobeError& error) {
            const std::string prefix = "Cannot load picture \"" + path + "\": ";
            EXPECT_EQ(std::string(error.what()).substr(0, prefix.size()), prefix);
            EXPECT_NE(std::string(error.what()).find(bad.reason, prefix.size()), std::string::npos) << error.what();
        }
        EXPECT_EQ(image, before);
        EXPECT_EQ(image.bytesPerLine(), before.bytesPerLine());
    }
}

TEST(LoadPngErrors, AMissingFileSaysSo)
{
    TempFolder folder;
    Image24 image;
    try {
        LoadPng(folder.file("EarthMap.png"), image);
        FAIL() << "no error";
    } catch (const GlobeError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot load picture \"" + folder.file("EarthMap.png") + "\": file not found");
    }
}

// The largest picture needs 805 MB for decoding; in a process allowed only
// 400 MB that allocation fails, and the load says so in its own error.
TEST(LoadPngErrors, RunningOutOfMemoryIsTheLoadError)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    TempFolder folder;
    const std::string path = folder.file("huge.png");
    // The file stays tiny, yet its header asks for 16384 * 16384 * 3 = 805,306,368 bytes.
    WriteBytes(path, HeaderOnlyPng(16384, 16384));
    // The statement runs in a child process, so this one keeps its own limit; the pattern is
    // matched against the child's stderr.
    EXPECT_EXIT(LoadWithLittleMemory(path), testing::ExitedWithCode(0),
                "Cannot load picture .*huge.png\": not enough memory to decode it");
}

TEST(PngLibrary, PictureSizeLimits)
{
    struct Size {
        std::uint32_t width, height;
        bool accepted;
    };
    // 0xFFFFFFFF would become -1 as a signed 32-bit number and pass a check for the upper limit
    // alone.
    const Size sizes[] = {{1, 1, true},          {16384, 16384, true},  {16384, 1, true},      {16385, 1, false},
                          {1, 16385, false},     {0, 5, false},         {5, 0, false},         {100000, 100000, false},
                          {0xFFFFFFFF, 1, false}};
    for (const Size& size : sizes)
        EXPECT_EQ(PictureSizeProblem(size.width, size.height).empty(), size.accepted) << size.width << " x " << size.height;
}

// The decoder refuses to write into a buffer that does not fit the picture,
// as happens when the file is replaced by another between the two calls.
TEST(PngLibrary, DecodingRefusesABufferOfTheWrongSize)
{
    const std::vector<std::uint8_t> png = EncodePng(PlainRgb(2, 2, 1, 2, 3));
    PngInfo info;
    ASSERT_EQ(ReadPngInfo(PngBytes{png}, info), "");
    EXPECT_EQ(info.width, 2);
    EXPECT_EQ(info.height, 2);
    // 2 * 2 * 3 = 12 bytes: decoded rows are packed, without the padding of Image24.
    std::vector<std::uint8_t> rgb(12);
    EXPECT_EQ(DecodePngRgb8(PngBytes{png}, rgb, info), "");
    // 1 x 4 pixels also take 12 bytes, so the buffer's length fits and only the width and height
    // give the mismatch away.
    PngInfo otherSize{.width = 1, .height = 4};
    std::vector<std::uint8_t> otherRgb(12);
    EXPECT_EQ(DecodePngRgb8(PngBytes{png}, otherRgb, otherSize), "file changed while it was read");
    std::vector<std::uint8_t> tooSmall(11);
    EXPECT_NE(DecodePngRgb8(PngBytes{png}, tooSmall, info), "");
}
