#include "png_library.h"

#include "png_file.h"
#include "spng_handles.h"

#include <cstdint>
#include <memory>

namespace {

// The largest single ancillary chunk, and all of them together, that the decoder
// keeps in memory. Real maps carry at most a colour profile of a few hundred kilobytes.
constexpr std::size_t kChunkSizeLimit = std::size_t(16) << 20;
constexpr std::size_t kChunkCacheLimit = std::size_t(64) << 20;

// A decoder attached to its source. The context is declared last so that it is
// freed before the file it reads from is closed.
struct OpenPng {
    FileHandle file;
    SpngContext ctx;
};

std::string Describe(int status)
{
    switch (status) {
    case SPNG_IO_EOF:
    case SPNG_EOF:
        return "file ends too early";
    case SPNG_IO_ERROR:
        return "read error";
    case SPNG_ESIGNATURE:
        return "not a PNG file";
    case SPNG_EUSER_WIDTH:
        return "picture wider than " + std::to_string(kMaxPictureSide) + " pixels";
    case SPNG_EUSER_HEIGHT:
        return "picture higher than " + std::to_string(kMaxPictureSide) + " pixels";
    case SPNG_EMEM:
        return "out of memory";
    default:
        return std::string("broken PNG file (") + spng_strerror(status) + ")";
    }
}

// "" for a call that worked, else why it failed.
std::string ProblemOf(int status) { return status == 0 ? std::string() : Describe(status); }

std::string Attach(const PngSource& source, OpenPng& png)
{
    if (const auto* file = std::get_if<PngFile>(&source)) {
        if (std::string problem = OpenPictureFile(file->fileName, png.file); !problem.empty())
            return problem;
        return ProblemOf(spng_set_png_file(png.ctx.get(), png.file.get()));
    }
    const std::span<const std::uint8_t> bytes = std::get<PngBytes>(source).bytes;
    if (bytes.empty())
        return "file is empty";
    return ProblemOf(spng_set_png_buffer(png.ctx.get(), bytes.data(), bytes.size()));
}

// A decoder with its limits set, ready to read the header.
std::string Open(const PngSource& source, OpenPng& png)
{
    png.ctx.reset(spng_ctx_new(0));
    if (!png.ctx)
        return "out of memory";
    if (int status = spng_set_image_limits(png.ctx.get(), kMaxPictureSide, kMaxPictureSide))
        return Describe(status);
    if (int status = spng_set_chunk_limits(png.ctx.get(), kChunkSizeLimit, kChunkCacheLimit))
        return Describe(status);
    return Attach(source, png);
}

// Opens the PNG and reads its header, checked against the size limits.
std::string OpenHeader(const PngSource& source, OpenPng& png, spng_ihdr& ihdr)
{
    if (std::string problem = Open(source, png); !problem.empty())
        return problem;
    if (int status = spng_get_ihdr(png.ctx.get(), &ihdr))
        return Describe(status);
    return PictureSizeProblem(ihdr.width, ihdr.height);
}

} // namespace

std::string ReadPngInfo(const PngSource& source, PngInfo& info)
{
    OpenPng png;
    spng_ihdr ihdr{};
    if (std::string problem = OpenHeader(source, png, ihdr); !problem.empty())
        return problem;
    info = PngInfo{int(ihdr.width), int(ihdr.height), ihdr.bit_depth, ihdr.color_type};
    return std::string();
}

std::string DecodePngRgb8(const PngSource& source, std::span<std::uint8_t> rgb, const PngInfo& info)
{
    OpenPng png;
    spng_ihdr ihdr{};
    if (std::string problem = OpenHeader(source, png, ihdr); !problem.empty())
        return problem;
    if (int(ihdr.width) != info.width || int(ihdr.height) != info.height)
        return "file changed while it was read";
    std::size_t size = 0;
    if (int status = spng_decoded_image_size(png.ctx.get(), SPNG_FMT_RGB8, &size))
        return Describe(status);
    if (size != rgb.size())
        return "decoding buffer of " + std::to_string(rgb.size()) + " bytes for " + std::to_string(size);
    return ProblemOf(spng_decode_image(png.ctx.get(), rgb.data(), rgb.size(), SPNG_FMT_RGB8, 0));
}
