// The pictures the page fetched and the browser decoded (page.js calls these).

#include "the_page.h"

#include "browser_decodings.h"
#include "load_png.h"
#include "picture_checksum.h"
#include "picture_path.h"

#include <emscripten.h>

#include <cstdio>
#include <span>
#include <string>

namespace {

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

} // namespace

extern "C" {

// A picture file the page fetched, into the page's folder, and what the
// browser decoded from it (rgba: width x height pixels), or why it could not
// (reason not null). A file the page could not fetch is not there, and its
// load says so.
EMSCRIPTEN_KEEPALIVE void globe_picture_fetched(const char* name, const std::uint8_t* file, int fileLength,
                                                int width, int height, const std::uint8_t* rgba, const char* reason)
{
    const std::span<const std::uint8_t> bytes(file, std::size_t(fileLength));
    WriteFile(kPageFolder + std::string(name), bytes);
    if (reason)
        KeepBrowserFailure(bytes, reason);
    else
        KeepBrowserDecoding(bytes, width, height, {rgba, std::size_t(width) * std::size_t(height) * 4});
}

// The checksum of a picture as the program loads it (PictureChecksum, 16 hex
// digits), or the load's error: for the page's test.
EMSCRIPTEN_KEEPALIVE const char* globe_picture_checksum(const char* name)
{
    static std::string answer;
    try {
        Image24 picture;
        LoadPng(PicturePath(ThePage().globe.ProgramDir, name), picture);
        char checksum[17];
        std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(PictureChecksum(picture)));
        answer = checksum;
    } catch (const std::exception& error) {
        answer = error.what();
    }
    return answer.c_str();
}

} // extern "C"
