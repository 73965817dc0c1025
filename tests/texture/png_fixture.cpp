/*
 * Turns a PngDescription into the bytes of a real PNG, in memory or on disk, so that a test can
 * state its input as plain sample values. EncodePng packs the samples into rows, gives spng the
 * header, the palette for colour type 3 and the rows, then copies out the finished buffer;
 * WritePng passes that on to WriteBytes. HeaderOnlyPng does without spng and builds its chunks by
 * hand with zlib's CRC. An spng error status or a failed file write becomes a std::runtime_error.
 */
#include "png_fixture.h"

#include <spng.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

void check(int status, const char* what)
{
    if (status != 0)
        throw std::runtime_error(std::string("PNG fixture: ") + what + ": " + spng_strerror(status));
}

// Samples per pixel; the default covers grey (0) and palette (3), which store one.
int channels(int colourType)
{
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// Samples packed as the PNG stores them: big-endian for 16 bits, several to a
// byte, high bits first, for fewer than 8; every row starts on a new byte.
std::vector<std::uint8_t> packRows(const PngDescription& description)
{
    const int perRow = description.width * channels(description.colourType);
    // Rounded up to whole bytes: nine 2-bit samples are 18 bits, (18 + 7) / 8 = 3 bytes.
    const int rowBytes = (perRow * description.bitDepth + 7) / 8;
    std::vector<std::uint8_t> out(std::size_t(rowBytes) * description.height, 0);
    for (int r = 0; r < description.height; ++r)
        for (int i = 0; i < perRow; ++i) {
            // at() throws std::out_of_range when the description holds too few samples.
            const unsigned value = description.samples.at(std::size_t(r) * perRow + i);
            std::uint8_t* row = out.data() + std::size_t(r) * rowBytes;
            if (description.bitDepth == 16) {
                row[2 * i] = std::uint8_t(value >> 8);
                row[2 * i + 1] = std::uint8_t(value);
            } else {
                const int bit = i * description.bitDepth;
                // Bits are ORed into bytes that start as zero. With 2 bits, sample 1 starts at bit
                // 2 and shifts left by 8 - 2 - 2 = 4, so 3 becomes 0x30. Below 8 bits, a value too
                // large for its depth could spill into the sample before it.
                row[bit / 8] |= std::uint8_t(value << (8 - description.bitDepth - bit % 8));
            }
        }
    return out;
}

void setPalette(spng_ctx* ctx, const PngDescription& description)
{
    spng_plte plte{};
    plte.n_entries = std::uint32_t(description.palette.size());
    for (std::size_t i = 0; i < description.palette.size(); ++i)
        plte.entries[i] = {description.palette[i][0], description.palette[i][1], description.palette[i][2], 255};
    check(spng_set_plte(ctx, &plte), "palette");
    // Without alpha values no tRNS chunk is written; a list shorter than the palette leaves the
    // remaining colours opaque.
    if (description.paletteAlpha.empty())
        return;
    spng_trns trns{};
    trns.n_type3_entries = std::uint32_t(description.paletteAlpha.size());
    for (std::size_t i = 0; i < description.paletteAlpha.size(); ++i)
        trns.type3_alpha[i] = description.paletteAlpha[i];
    check(spng_set_trns(ctx, &trns), "transparency");
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    appendBigEndian(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length, hence the start at typeAt.
    appendBigEndian(out, std::uint32_t(crc32(0, out.data() + typeAt, uInt(out.size() - typeAt))));
}

} // namespace

std::vector<std::uint8_t> EncodePng(const PngDescription& description)
{
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    check(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1), "to memory");
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(description.width);
    ihdr.height = std::uint32_t(description.height);
    ihdr.bit_depth = std::uint8_t(description.bitDepth);
    ihdr.color_type = std::uint8_t(description.colourType);
    ihdr.interlace_method = description.interlaced ? 1 : 0;
    check(spng_set_ihdr(ctx.get(), &ihdr), "header");
    if (description.colourType == 3)
        setPalette(ctx.get(), description);
    // The rows are plain even for an interlaced picture; spng splits them into the Adam7 passes.
    std::vector<std::uint8_t> rows = packRows(description);
    check(spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE), "encode");
    std::size_t size = 0;
    int status = 0;
    // The buffer now belongs to this function and is released with free; it is wrapped before the
    // status check so that a throw cannot leak it.
    std::unique_ptr<void, decltype(&std::free)> png(spng_get_png_buffer(ctx.get(), &size, &status), &std::free);
    check(status, "buffer");
    const auto* bytes = static_cast<const std::uint8_t*>(png.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("PNG fixture: cannot write " + path);
}

void WritePng(const std::string& path, const PngDescription& description) { WriteBytes(path, EncodePng(description)); }

PngDescription PlainRgb(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    PngDescription description{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i)
        description.samples.insert(description.samples.end(), {red, green, blue});
    return description;
}

std::vector<std::uint8_t> HeaderOnlyPng(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    appendBigEndian(ihdr, width);
    appendBigEndian(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, adaptive filters, not interlaced
    appendChunk(png, "IHDR", ihdr);
    // An empty chunk is 12 bytes (length, type, CRC), so the file is 8 + 25 + 12 + 12 = 57 bytes
    // whatever size the header claims.
    appendChunk(png, "IDAT", {});
    appendChunk(png, "IEND", {});
    return png;
}
