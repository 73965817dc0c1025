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

// Red, green, blue from a row of pixels; a four-byte pixel's last byte is left out.
template <int kBytesPerPixel>
void ToRgbRow(const std::uint8_t* in, int width, unsigned char* out)
{
    for (int c = 0; c < width; ++c, in += kBytesPerPixel, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// Encodes `height` rows of 8-bit samples, channels per pixel as the colour
// type says, each handed over by rowAt(r) as it is written, so that no copy
// of the whole picture is made. zlib at its fastest level and no filtering:
// a picture of the globe (mostly dark sky, a few large areas of one colour)
// then takes a tenth of the default's time for a file a little larger,
// lossless either way (3840 x 2160: 90 ms against 800, 1.8 MB against 1.1).
template <typename RowAt>
void Encode(const std::string& fileName, int width, int height, std::uint8_t colourType, std::size_t rowBytes,
            RowAt rowAt)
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
    Check(spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1), fileName);
    Check(spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING), fileName);

    Check(spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
          fileName);
    for (int r = 0; r < height; ++r) {
        const int status = spng_encode_row(ctx.get(), rowAt(r), rowBytes);
        if (status != SPNG_EOI)
            Check(status, fileName);
    }
    // The last bytes leave the file's buffer only here: a full disk shows then.
    if (std::fclose(file.release()) != 0)
        throw GlobeError("Cannot write \"" + fileName + "\": " + std::strerror(errno));
}

template <int kBytesPerPixel>
void SavePixels(const std::string& fileName, const PixelImage<kBytesPerPixel>& image)
{
    std::vector<unsigned char> rgb(std::size_t(image.width()) * 3);
    Encode(fileName, image.width(), image.height(), SPNG_COLOR_TYPE_TRUECOLOR, rgb.size(), [&](int r) {
        ToRgbRow<kBytesPerPixel>(image.row(r), image.width(), rgb.data());
        return rgb.data();
    });
}

} // namespace

void SavePng(const std::string& fileName, const Image24& image) { SavePixels(fileName, image); }

void SavePng(const std::string& fileName, const Image32& image) { SavePixels(fileName, image); }

void SaveRgbaPng(const std::string& fileName, int width, int height, std::span<const std::uint8_t> rgba)
{
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (rgba.size() != rowBytes * std::size_t(height))
        throw GlobeError("Cannot write \"" + fileName + "\": the pixels are not " + std::to_string(width) + " x " +
                         std::to_string(height));
    Encode(fileName, width, height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, rowBytes,
           [&](int r) { return rgba.data() + rowBytes * std::size_t(r); });
}
