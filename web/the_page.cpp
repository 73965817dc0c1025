#include "the_page.h"

#include "page_calls.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

Page::Page()
{
    whiteView();
    globe.ProgramDir = kPageFolder;
}

void Page::whiteView()
{
    globe.viewImage.resize(1024, 768);
    globe.viewImage.fill(255, 255, 255);
}

void Page::backgroundView(const Image24& picture)
{
    whiteView();
    const Image32 background = WithPaddingByte(picture);
    const int width = std::min(background.width(), globe.viewImage.width());
    const int height = std::min(background.height(), globe.viewImage.height());
    for (int row = 0; row < height; ++row)
        std::memcpy(globe.viewImage.row(row), background.row(row), std::size_t(width) * 4);
}

Page& ThePage()
{
    static Page page;
    return page;
}

// The panel's boxes take their initial texts, the canvas the white view.
int main()
{
    const ParameterTexts initial;
    const std::pair<const char*, const std::string*> boxes[] = {
        {"obs-lat", &initial.ObsLatit}, {"obs-dist", &initial.ObsDist}, {"sun-lat", &initial.SunLatit},
        {"sun-lon", &initial.SunLongit}, {"x1", &initial.X1},           {"x2", &initial.X2},
        {"y1", &initial.Y1},             {"y2", &initial.Y2}};
    for (const auto& [id, text] : boxes)
        page_set_box_text(id, text->c_str());
    ThePage().host.showFrame();
}
