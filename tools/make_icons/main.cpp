// make-icons: the program's icon in the hicolor theme's sizes, from a frame of
// globe-render. Writes OUTPUT_FOLDER/NxN/apps/NAME.png for every size N.
//
//   make-icons FRAME.png CENTRE_X CENTRE_Y RADIUS NAME OUTPUT_FOLDER SIZE...

#include "globe_error.h"
#include "globe_icon.h"
#include "load_png.h"
#include "save_png.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Takes the text only if from_chars uses all of it: "12" gives 12, while "12px", " 12", "+12" and
// an empty argument throw, as does a number too large for the type.
template <typename Number>
Number parse(std::string_view text, const char* what)
{
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size())
        throw GlobeError(std::string(what) + " is not a number: \"" + std::string(text) + "\"");
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    // The program's name and the six fixed arguments make 7, so 8 asks for at least one size.
    if (argc < 8) {
        std::cerr << "Usage: make-icons FRAME.png CENTRE_X CENTRE_Y RADIUS NAME OUTPUT_FOLDER SIZE...\n";
        return 2;
    }
    try {
        Image24 frame;
        LoadPng(argv[1], frame);
        const GlobeCircle globe{parse<double>(argv[2], "CENTRE_X"), parse<double>(argv[3], "CENTRE_Y"),
                                parse<double>(argv[4], "RADIUS")};
        const std::string name = argv[5];
        const std::filesystem::path folder = argv[6];
        // Each size is written before the next is parsed, so if a later one fails, the icons
        // already saved stay.
        for (int a = 7; a < argc; ++a) {
            const int side = parse<int>(argv[a], "SIZE");
            const std::string size = std::to_string(side) + "x" + std::to_string(side);
            const std::filesystem::path apps = folder / size / "apps";
            // Folders that already exist are no error here, so a second run into the same output
            // folder works.
            std::filesystem::create_directories(apps);
            const RgbaSquare icon = GlobeIcon(frame, globe, side);
            SaveRgbaPng((apps / (name + ".png")).string(), icon.side, icon.side, icon.rgba);
        }
    } catch (const std::exception& error) {
        // This also reports the filesystem_error that create_directories throws, not just this
        // program's own errors.
        std::cerr << "make-icons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
