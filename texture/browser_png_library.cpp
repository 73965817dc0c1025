// The PNG library of a web page: the browser decodes (browser_decodings.h).

#include "browser_decodings.h"
#include "png_library.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace {

struct Decoding {
    // The key: a lookup compares these bytes whole, so a decoding answers only for exactly the
    // file it was made from.
    std::vector<std::uint8_t> fileBytes;
    int width = 0;
    int height = 0;
    // Holds 3 x width x height bytes after a decoding, none after a failure.
    std::vector<std::uint8_t> rgb; // without padding, rows from the top
    std::string failure;           // the browser's reason; empty when it decoded
};

// The browser's decodings for the whole page, as the PNG library's state is
// for the whole program: a handful, one for each picture file fetched.
std::list<Decoding>& Decodings()
{
    // Made on the first call and kept until the program ends. Being a list, it lets the pointer
    // Find hands out survive additions; only erasing that same entry ends it.
    static std::list<Decoding> decodings;
    return decodings;
}

void Keep(Decoding decoding)
{
    std::list<Decoding>& decodings = Decodings();
    // Erasing first leaves at most one entry for the same bytes, so the latest word of the browser
    // counts, even a failure after a decoding.
    std::erase_if(decodings, [&](const Decoding& kept) { return kept.fileBytes == decoding.fileBytes; });
    decodings.push_back(std::move(decoding));
}

std::vector<std::uint8_t> Copied(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// The source's bytes, read whole if it is a file.
std::string SourceBytes(const PngSource& source, FileBytes& read, std::span<const std::uint8_t>& bytes)
{
    // For a file, bytes becomes a view into read, so the caller must keep read alive as long as it
    // uses bytes.
    if (const auto* file = std::get_if<PngFile>(&source)) {
        if (std::string problem = ReadPngFile(file->fileName, read); !problem.empty())
            return problem;
        bytes = read.bytes();
        return std::string();
    }
    bytes = std::get<PngBytes>(source).bytes;
    return bytes.empty() ? "file is empty" : std::string();
}

// The decoding of the source's bytes, or why there is none.
std::string Find(const PngSource& source, const Decoding*& found)
{
    FileBytes read;
    std::span<const std::uint8_t> bytes;
    if (std::string problem = SourceBytes(source, read, bytes); !problem.empty())
        return problem;
    // Given both ends, std::equal also compares lengths, so a file that merely begins like a kept
    // one does not match.
    for (const Decoding& decoding : Decodings())
        if (std::equal(decoding.fileBytes.begin(), decoding.fileBytes.end(), bytes.begin(), bytes.end())) {
            // Set for a kept failure too; the callers look at the returned text before they use
            // the pointer.
            found = &decoding;
            return decoding.failure;
        }
    return "the browser was not given these bytes to decode";
}

} // namespace

void KeepBrowserDecoding(std::span<const std::uint8_t> fileBytes, int width, int height,
                         std::span<const std::uint8_t> rgba)
{
    // Negative sides count as 0, since the cast would turn them into huge sizes. The product for
    // -1 x 5 is then 0, which any rgba could satisfy, hence the separate sign tests below.
    const std::size_t pixels = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
    if (width < 0 || height < 0 || rgba.size() < 4 * pixels) {
        KeepBrowserFailure(fileBytes, "it gave " + std::to_string(rgba.size()) + " bytes for " +
                                          std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return;
    }
    Decoding decoding{Copied(fileBytes), width, height, {}, {}};
    decoding.rgb.resize(3 * pixels);
    // Pixel 2, for example, is read from byte 8 and written to byte 6, leaving out its alpha.
    for (std::size_t i = 0; i < pixels; ++i)
        std::copy_n(rgba.data() + 4 * i, 3, decoding.rgb.data() + 3 * i);
    Keep(std::move(decoding));
}

void KeepBrowserFailure(std::span<const std::uint8_t> fileBytes, const std::string& reason)
{
    Keep(Decoding{Copied(fileBytes), 0, 0, {}, "the browser cannot decode it (" + reason + ")"});
}

std::string ReadPngInfo(const PngSource& source, PngInfo& info)
{
    const Decoding* decoding = nullptr;
    if (std::string problem = Find(source, decoding); !problem.empty())
        return problem;
    // The casts lose nothing: a negative size was kept as a failure, and Find has already returned
    // that.
    if (std::string problem = PictureSizeProblem(std::uint32_t(decoding->width), std::uint32_t(decoding->height));
        !problem.empty())
        return problem;
    info = PngInfo{decoding->width, decoding->height, 8, 6};
    return std::string();
}

std::string DecodePngRgb8(const PngSource& source, std::span<std::uint8_t> rgb, const PngInfo& info)
{
    const Decoding* decoding = nullptr;
    if (std::string problem = Find(source, decoding); !problem.empty())
        return problem;
    // Each call reads the file anew, so it may have changed since ReadPngInfo, and the caller's
    // buffer was sized from the earlier answer.
    if (decoding->width != info.width || decoding->height != info.height)
        return "file changed while it was read";
    if (rgb.size() != decoding->rgb.size())
        return "decoding buffer of " + std::to_string(rgb.size()) + " bytes for " +
               std::to_string(decoding->rgb.size());
    std::copy(decoding->rgb.begin(), decoding->rgb.end(), rgb.begin());
    return std::string();
}
