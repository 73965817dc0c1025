#include "the_page.h"

#include "globe_error.h"
#include "picture_names.h"
#include "read_parameters.h"
#include "view_background.h"

#include <optional>
#include <string>

Page::Page() { globe.ProgramDir = kPageFolder; }

void Page::showWaitingView()
{
    const std::optional<ViewSize> size = host.viewSize();
    if (!size)
        return; // a canvas that is not laid out keeps the view it shows
    const ViewSize before{globe.viewImage.width(), globe.viewImage.height()};
    try {
        globe.viewImage = ViewBackground(globe, kBackgroundName, size);
    } catch (const GlobeError&) {
        globe.viewImage.resize(size->width, size->height);
        globe.viewImage.fill(255, 255, 255);
    }
    if (*size != before)
        writeTopEdge(size->width, size->height);
    host.showFrame();
}

void Page::writeTopEdge(int viewWidth, int viewHeight)
{
    try {
        PageHost::setBoxText(BoxId::Y2, SetY2(globe.scene, host.panel().texts, viewWidth, viewHeight));
    } catch (const GlobeError&) {
        // A 2-D window box beyond the double range keeps the top edge; the Start names it.
    }
}

Page& ThePage()
{
    static Page page;
    return page;
}

// The panel's boxes take their initial texts, the canvas the white view of its size.
int main()
{
    for (const BoxRow& box : kBoxes)
        PageHost::setBoxText(box.id, std::string(box.defaultText));
    ThePage().showWaitingView();
}
