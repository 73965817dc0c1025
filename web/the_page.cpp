#include "the_page.h"

#include "start_up_view.h"

#include <algorithm>
#include <cstring>
#include <string>

Page::Page()
{
    whiteView();
    globe.ProgramDir = kPageFolder;
}

void Page::whiteView() { ShowStartUpView(globe.viewImage); }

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
    for (const BoxRow& box : kBoxes)
        PageHost::setBoxText(box.id, std::string(box.defaultText));
    ThePage().host.showFrame();
}
