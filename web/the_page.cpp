#include "the_page.h"

#include "start_up_view.h"

#include <string>

Page::Page()
{
    whiteView();
    globe.ProgramDir = kPageFolder;
}

void Page::whiteView() { ShowStartUpView(globe.viewImage); }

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
