// The globe in a web page: the one globe of the page, and the commands the
// page's script calls for the panel's buttons and boxes (page.js). Each runs
// as the program's handler of the same control does, its error shown as the
// program's error box shows it.

#include "page_host.h"
#include "page_calls.h"
#include "picture_checksum.h"

#include "browser_decodings.h"
#include "hand_gestures.h"
#include "load_png.h"
#include "picture_path.h"
#include "picture_names.h"
#include "read_parameters.h"
#include "start_command.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <utility>

namespace {

// The page's folder: the pictures the page fetched lie here under their names.
constexpr char kPageFolder[] = "/";

struct Page {
    Globe globe;
    PageHost host{globe};
    HandGestures hand{globe, host};

        Page()
    {
        whiteView();
        globe.ProgramDir = kPageFolder;
    }

    // As at the program's start-up: a white 1024 x 768 view image.
    void whiteView()
    {
        globe.viewImage.resize(1024, 768);
        globe.viewImage.fill(255, 255, 255);
    }
};

Page& ThePage()
{
    static Page page;
    return page;
}

template <typename Command>
void RunCommand(Command&& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        PageHost::showError(error);
    }
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void globe_start()
{
    Page& page = ThePage();
    RunCommand([&] { RunStartCommand(page.globe, page.host); });
}

// A Start rehearsed unseen once the pictures are in, before the page takes
// clicks: the browser compiles the code it runs and the pictures are kept
// decoded, so the first Start clicked is as quick as any later one. Nothing
// of it is seen or kept for the user: no frame is shown, the Sun box is
// unticked (no night-light draw is taken), an error is left for a Start
// clicked to show, and the view is white again with nothing a gesture could
// change.
EMSCRIPTEN_KEEPALIVE void globe_rehearse_start()
{
    Page& page = ThePage();
    page.host.setUnseen(true);
    try {
        RunStartCommand(page.globe, page.host);
    } catch (const std::exception&) {
    }
    page.host.setUnseen(false);
    page.globe.hand.viewGone();
    page.whiteView();
}

EMSCRIPTEN_KEEPALIVE void globe_stop() { ThePage().globe.runControl.requestStop(); }

// Ticking Clouds samples the clouds picture; unticking brings back the plain
// day map under its own name.
EMSCRIPTEN_KEEPALIVE void globe_clouds(int ticked)
{
    Globe& globe = ThePage().globe;
    RunCommand([&] {
        const char* name = ticked ? kCloudsMapName : kCloudlessMapName;
        LoadPng(PicturePath(globe.ProgramDir, name), globe.FormOfTexture.ImageHelp);
    });
}

// One of the boxes x1, x2 and y1 lost the focus.
EMSCRIPTEN_KEEPALIVE void globe_set_y2()
{
    Page& page = ThePage();
    RunCommand([&] {
        const Image32& view = page.globe.viewImage;
        const std::string y2 = SetY2(page.globe.scene, page.host.parameterTexts(), view.width(), view.height());
        page_set_box_text("y2", y2.c_str());
    });
}

// The hand on the canvas (HandGestures), at pixels of the view image; each
// says whether a change now waits, which the page then shows at its next
// animation frame by globe_apply_while_still (unless the globe turns).
EMSCRIPTEN_KEEPALIVE int globe_pointer_down(int x, int y)
{
    ThePage().hand.pressed(x, y);
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE int globe_pointer_move(int x, int y)
{
    ThePage().hand.dragged(x, y);
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE void globe_pointer_up() { ThePage().hand.released(); }

EMSCRIPTEN_KEEPALIVE int globe_wheel(double notches, int x, int y)
{
    ThePage().hand.wheeled(notches, x, y);
    return ThePage().hand.pending();
}

// step: a HandGestures::Step.
EMSCRIPTEN_KEEPALIVE int globe_step(int step)
{
    ThePage().hand.stepped(static_cast<HandGestures::Step>(step));
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE void globe_apply_while_still() { ThePage().hand.applyWhileStill(); }

// A picture file the page fetched, and what the browser decoded from it
// (rgba: width x height pixels), or why it could not (reason not null).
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

// The panel's boxes take their initial texts, the canvas the white view.
int main()
{
    Page& page = ThePage();
    const ParameterTexts initial;
    const std::pair<const char*, const std::string*> boxes[] = {
        {"obs-lat", &initial.ObsLatit}, {"obs-dist", &initial.ObsDist}, {"sun-lat", &initial.SunLatit},
        {"sun-lon", &initial.SunLongit}, {"x1", &initial.X1},           {"x2", &initial.X2},
        {"y1", &initial.Y1},             {"y2", &initial.Y2}};
    for (const auto& [id, text] : boxes)
        page_set_box_text(id, text->c_str());
    page.host.showFrame();
}
