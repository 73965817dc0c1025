#include "panel_place.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The nearest value of low ... high, low where the range is empty (a panel
// larger than the screen keeps its top-left corner on it).
int clampInto(int value, int low, int high) { return std::max(low, std::min(value, high)); }

int clampedLeft(int left, const QRect& screen, const QSize& panelFrame)
{
    return clampInto(left, screen.left(), screen.right() + 1 - panelFrame.width());
}

int clampedTop(int top, const QRect& screen, const QSize& panelFrame)
{
    return clampInto(top, screen.top(), screen.bottom() + 1 - panelFrame.height());
}

} // namespace

QPoint PanelPlace(const QRect& screen, const QRect& view, const QSize& panelFrame)
{
    const int besideTop = clampedTop(kPanelPlace.y(), screen, panelFrame);
    const QPoint rightOfView(view.right() + 1, besideTop);
    const QPoint candidates[] = {
        kPanelPlace,
        rightOfView,
        {view.left() - panelFrame.width(), besideTop},
        {clampedLeft(kPanelPlace.x(), screen, panelFrame), view.bottom() + 1},
    };
    for (const QPoint place : candidates) {
        const QRect frame(place, panelFrame);
        if (screen.contains(frame) && !frame.intersects(view))
            return place;
    }
    return {clampedLeft(rightOfView.x(), screen, panelFrame), besideTop};
}

// The desktop adds the frame only once the panel is shown: until then the
// described outer size stands for it.
void PlacePanel(QWidget& panel, const QWidget& view)
{
    const QScreen* screen = view.screen();
    if (!screen)
        return;
    const QSize frame = panel.frameGeometry().size().expandedTo(kPanelOuterSize);
    panel.move(PanelPlace(screen->availableGeometry(), view.frameGeometry(), frame));
}
