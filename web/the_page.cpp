#include "the_page.h"

#include "box_gestures.h"
#include "globe_error.h"
#include "picture_names.h"
#include "start_up_view.h"
#include "view_background.h"

#include <optional>
#include <string>

Page::Page()
{
    ShowStartUpView(globe.viewImage); // the size the boxes' initial texts are for
    globe.ProgramDir = kPageFolder;
}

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
        PageHost::setBoxText(BoxId::Y2, Reshaped(host.panel().texts, size->width, size->height).Y2);
    host.showFrame();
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
