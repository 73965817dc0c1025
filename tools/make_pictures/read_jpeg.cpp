#include "read_jpeg.h"

#include "file_handle.h"
#include "globe_error.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Throwing through the library's C frames is not safe, so error_exit jumps back
// into decodeInto with the message kept, and ReadJpeg throws it.
struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf returnPoint;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->returnPoint, 1);
}

// A damaged file only earns a warning from libjpeg (level -1), which then goes on
// with grey blocks; a map with holes is worse than no map, so warnings are fatal.
void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        jumpBack(info);
}

// The largest map taken: 16384 x 8192 texels, 384 MiB as 24-bit picture.
constexpr unsigned long kMaxPixels = 16384UL * 8192UL;

// Copies one decoded RGB scan line into a picture row, which holds blue, green, red.
void storeRgbRow(const JSAMPLE* rgb, int width, std::uint8_t* row)
{
    for (int c = 0; c < width; ++c, rgb += 3, row += 3) {
        row[0] = rgb[2];
        row[1] = rgb[1];
        row[2] = rgb[0];
    }
}

// Returns an empty string on success, else libjpeg's message. The picture and
// the line buffer belong to the caller, so a jump back skips no destructor.
std::string decodeInto(std::FILE* file, Image24& image, std::vector<JSAMPLE>& line)
{
    jpeg_decompress_struct info{};
    JpegErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpBack;
    trap.manager.emit_message = failOnWarning;
    if (setjmp(trap.returnPoint) != 0) {
        jpeg_destroy_decompress(&info);
        return trap.message;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (std::size_t(info.image_width) * info.image_height > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return "picture too large";
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.resize(int(info.output_width), int(info.output_height));
    line.resize(std::size_t(info.output_width) * 3);
    JSAMPLE* lineStart = line.data();
    while (info.output_scanline < info.output_height) {
        int r = int(info.output_scanline);
        jpeg_read_scanlines(&info, &lineStart, 1);
        storeRgbRow(lineStart, image.width(), image.row(r));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return {};
}

} // namespace

Image24 ReadJpeg(const std::string& fileName)
{
    FileHandle file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw GlobeError("Cannot open \"" + fileName + "\"");
    Image24 image;
    std::vector<JSAMPLE> line;
    std::string failure = decodeInto(file.get(), image, line);
    if (!failure.empty())
        throw GlobeError("Cannot read \"" + fileName + "\": " + failure);
    return image;
}
