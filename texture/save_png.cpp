#include "save_png.h"

#include "globe_error.h"
#include "spng_handles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

void Check(int status, const std::string& fileName)
{
    if (status != 0)
        throw GlobeError("Cannot write \"" + fileName + "\": " + spng_strerror(status));
}

// Red, green, blue rows without padding; a four-byte pixel's last byte is left out.
template <int kBytesPerPixel>
std::vector<unsigned char> ToRgbRows(const PixelImage<kBytesPerPixel>& image)
{
    std::vector<unsigned char> rgb(std::size_t(image.width()) * std::size_t(image.height()) * 3);
    unsigned char* out = rgb.data();
    for (int r = 0; r < image.height(); ++r) {
        const std::uint8_t* in = image.row(r);
        for (int c = 0; c < image.width(); ++c, in += kBytesPerPixel, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return rgb;
}

// Encodes rows of 8-bit samples, channels per pixel as the colour type says.
void Encode(const std::string& fileName, int width, int height, std::uint8_t colourType,
            std::span<const std::uint8_t> rows)
{
    FileHandle file(std::fopen(fileName.c_str(), "wb"));
    if (!file)
        throw GlobeError("Cannot write \"" + fileName + "\"");
    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx)
        throw GlobeError("Cannot write \"" + fileName + "\": out of memory");
    Check(spng_set_png_file(ctx.get(), file.get()), fileName);

    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(width);
    ihdr.height = std::uint32_t(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = colourType;
    Check(spng_set_ihdr(ctx.get(), &ihdr), fileName);

    Check(spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), fileName);
    // The last bytes leave the file's buffer only here: a full disk shows then.
    if (std::fclose(file.release()) != 0)
        throw GlobeError("Cannot write \"" + fileName + "\": " + std::strerror(errno));
}

template <int kBytesPerPixel>
void SavePixels(const std::string& fileName, const PixelImage<kBytesPerPixel>& image)
{
    const std::vector<unsigned char> rgb = ToRgbRows(image);
    Encode(fileName, image.width(), image.height(), SPNG_COLOR_TYPE_TRUECOLOR, rgb);
}

} // namespace

void SavePng(const std::string& fileName, const Image24& image) { SavePixels(fileName, image); }

void SavePng(const std::string& fileName, const Image32& image) { SavePixels(fileName, image); }

void SaveRgbaPng(const std::string& fileName, int width, int height, std::span<const std::uint8_t> rgba)
{
    Encode(fileName, width, height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, rgba);
}
