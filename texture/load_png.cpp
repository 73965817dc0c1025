#include "load_png.h"

#include "png_library.h"

#include <memory>
#include <new>
#include <utility>

namespace {

void Check(const std::string& problem, const std::string& fileName)
{
    if (!problem.empty())
        throw PictureLoadError(fileName, problem);
}

// Red, green, blue rows without padding become the picture's blue, green, red rows;
// row 0 stays the top row. In a 3 x 2 picture the second row starts at byte 9.
void CopyRgbToBgr(const std::uint8_t* rgb, Image24& picture)
{
    for (int r = 0; r < picture.height(); ++r) {
        std::uint8_t* out = picture.row(r);
        for (int c = 0; c < picture.width(); ++c, rgb += 3, out += 3) {
            out[0] = rgb[2];
            out[1] = rgb[1];
            out[2] = rgb[0];
        }
    }
}

// Red, green, blue become blue, green, red where they stand.
void SwapRedAndBlue(std::uint8_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, pixels += 3)
        std::swap(pixels[0], pixels[2]);
}

// A fresh picture holding the decoded file. A picture whose rows need no
// padding (a width that is a multiple of 4, as the maps have) is decoded
// straight into its own bytes; any other into a buffer of W x H x 3 bytes,
// not zero-filled since the decoder writes every byte, and copied over.
Image24 Decode(const PngSource& source, const std::string& fileName)
{
    PngInfo info;
    Check(ReadPngInfo(source, info), fileName);
    const std::size_t pixels = std::size_t(info.width) * std::size_t(info.height);
    Image24 picture(info.width, info.height);
    if (std::size_t(picture.bytesPerLine()) == 3 * std::size_t(info.width)) {
        Check(DecodePngRgb8(source, std::span(picture.row(0), 3 * pixels), info), fileName);
        SwapRedAndBlue(picture.row(0), pixels);
        return picture;
    }
    std::unique_ptr<std::uint8_t[]> rgb(new std::uint8_t[3 * pixels]);
    Check(DecodePngRgb8(source, std::span(rgb.get(), 3 * pixels), info), fileName);
    CopyRgbToBgr(rgb.get(), picture);
    return picture;
}

// Swaps the new picture in only when everything worked, so a failure leaves Image untouched.
void LoadFrom(const PngSource& source, const std::string& fileName, Image24& Image)
{
    Image24 picture;
    try {
        picture = Decode(source, fileName);
    } catch (const std::bad_alloc&) {
        throw PictureLoadError(fileName, "not enough memory to decode it");
    }
    Image.swap(picture);
}

} // namespace

GlobeError PictureLoadError(const std::string& fileName, const std::string& problem)
{
    return GlobeError("Cannot load picture \"" + fileName + "\": " + problem);
}

void LoadPng(const std::string& FileName, Image24& Image) { LoadFrom(PngFile{FileName}, FileName, Image); }

void LoadPngFromMemory(std::span<const std::uint8_t> bytes, const std::string& fileName, Image24& Image)
{
    LoadFrom(PngBytes{bytes}, fileName, Image);
}

FileBytes ReadPictureFile(const std::string& FileName)
{
    try {
        FileBytes bytes;
        Check(ReadPngFile(FileName, bytes), FileName);
        return bytes;
    } catch (const std::bad_alloc&) {
        throw PictureLoadError(FileName, "not enough memory to read it");
    }
}
