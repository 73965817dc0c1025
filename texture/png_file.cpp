/*
 * Opens and reads picture files, reporting a refusal as text and success as an empty string.
 * ReadPngFile goes through OpenPictureFile, so its checks come before any byte is copied;
 * PictureSizeProblem touches no file and judges bare numbers.
 */
#include "png_file.h"

#include "png_library.h"
#include "size_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

std::string OpenPictureFile(const std::string& fileName, FileHandle& file)
{
    std::error_code ec;
    // With ec this does not throw; a missing file passes both kind checks and is reported by fopen
    // below.
    const std::filesystem::file_status status = std::filesystem::status(fileName, ec);
    if (std::filesystem::is_directory(status))
        return "a folder, not a file";
    // Opening a named pipe waits for a writer, and a device may never end: only
    // an ordinary file is read.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "not an ordinary file";
    // Cleared so that a failed fopen cannot report an older call's error.
    errno = 0;
    file.reset(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        return errno == ENOENT ? "file not found" : std::string("cannot open file (") + std::strerror(errno) + ")";
    if (std::filesystem::file_size(fileName, ec) == 0 && !ec)
        return "file is empty";
    return std::string();
}

std::string PictureSizeProblem(std::uint32_t width, std::uint32_t height)
{
    const std::string size = SizeText(width, height);
    if (width == 0 || height == 0)
        return "picture of " + size + " pixels has none";
    if (width > std::uint32_t(kMaxPictureSide) || height > std::uint32_t(kMaxPictureSide))
        return "picture of " + size + " pixels is larger than " + SizeText(kMaxPictureSide, kMaxPictureSide);
    // Widening width first keeps the product in 64 bits. At the present side limit the check
    // before it is the stricter one.
    if (std::uint64_t(width) * height * 3 > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return "picture of " + size + " pixels is too large";
    return std::string();
}

std::string ReadPngFile(const std::string& fileName, FileBytes& bytes)
{
    FileHandle file;
    if (std::string problem = OpenPictureFile(fileName, file); !problem.empty())
        return problem;
    // As many bytes as the file has now, and one more to see whether it has grown.
    constexpr std::size_t kFirstRead = std::size_t(64) << 10;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
    // The spare byte lets one read show the end: 100 bytes in a block of 101 come back short,
    // while a file grown to 101 fills it and the block doubles to 202.
    FileBytes read{PictureBlock(ec ? kFirstRead : std::size_t(size) + 1), 0};
    for (;;) {
        read.length += std::fread(read.block.data() + read.length, 1, read.block.size() - read.length, file.get());
        if (read.length < read.block.size())
            break; // the end of the file, or an error
        PictureBlock larger(2 * read.block.size());
        std::copy_n(read.block.data(), read.length, larger.data());
        read.block.swap(larger);
    }
    // A short count looks the same for end and error; bytes is replaced only once an error is
    // ruled out.
    if (std::ferror(file.get()))
        return "read error";
    bytes = std::move(read);
    return std::string();
}
