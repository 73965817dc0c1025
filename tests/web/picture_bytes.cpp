// picture-bytes: what the program's own decoder makes of PNG files, for the
// page's browser test (page_test.py).
//   picture-bytes FILE...        one line a file: its name, size and checksum
//                                (PictureChecksum, as the page computes it)
//   picture-bytes --rgb FILE OUT the pixels as red, green, blue rows without padding

#include "load_png.h"
#include "picture_checksum.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void WriteRgb(const Image24& picture, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int row = 0; row < picture.height(); ++row) {
        const std::uint8_t* bgr = picture.row(row);
        for (int c = 0; c < picture.width(); ++c, bgr += 3) {
            const char rgb[3] = {char(bgr[2]), char(bgr[1]), char(bgr[0])};
            out.write(rgb, 3);
        }
    }
    if (!out)
        throw GlobeError("Cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (first == "--rgb" && argc == 4) {
            Image24 picture;
            LoadPng(argv[2], picture);
            WriteRgb(picture, argv[3]);
            return 0;
        }
        for (int i = 1; i < argc; ++i) {
            Image24 picture;
            LoadPng(argv[i], picture);
            char checksum[17];
            std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(PictureChecksum(picture)));
            std::cout << argv[i] << ' ' << picture.width() << 'x' << picture.height() << ' ' << checksum << '\n';
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << ".\n";
        return 1;
    }
}
