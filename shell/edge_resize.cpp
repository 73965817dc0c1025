/*
 * An event filter on the window turns pointer moves into resize cursors and a left press into a
 * resize run by the window system. Both ask the same edge test, so the cursor shown and the edges
 * handed over agree. A maximised or full screen window reports no edges, which switches both off.
 */
#include "edge_resize.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Room enough to find with the pointer, little enough to leave the view to the hand.
constexpr int kGripPixels = 6;

Qt::CursorShape CursorOf(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical)
        return edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge)
                   ? Qt::SizeFDiagCursor
                   : Qt::SizeBDiagCursor;
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

Qt::Edges EdgesAt(QPoint point, QSize size, int grip)
{
    Qt::Edges edges;
    // Left is tested before right, so a window narrower than two grips yields one of them and not
    // both. At width 100 and grip 6, columns 0 to 5 are left and 94 to 99 right.
    if (point.x() < grip)
        edges |= Qt::LeftEdge;
    else if (point.x() >= size.width() - grip)
        edges |= Qt::RightEdge;
    if (point.y() < grip)
        edges |= Qt::TopEdge;
    else if (point.y() >= size.height() - grip)
        edges |= Qt::BottomEdge;
    return edges;
}

EdgeResize::EdgeResize(QWidget& window) : window_(window)
{
    window_.setMouseTracking(true); // the cursor follows the pointer over the edges
    window_.installEventFilter(this);
}

Qt::Edges EdgeResize::edgesAt(QPoint point) const
{
    if (window_.isMaximized() || window_.isFullScreen())
        return {};
    return EdgesAt(point, window_.size(), kGripPixels);
}

bool EdgeResize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto& move = static_cast<const QMouseEvent&>(*event);
        const Qt::Edges edges = move.buttons() ? Qt::Edges() : edgesAt(move.position().toPoint());
        if (edges)
            window_.setCursor(CursorOf(edges));
        else if (cursorShown_)
            window_.unsetCursor();
        // Remembered so that a cursor set elsewhere is not unset when no edge cursor was showing.
        cursorShown_ = bool(edges);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const Qt::Edges edges = edgesAt(press.position().toPoint());
        // The handle is null until the native window exists. When the resize is refused, the false
        // result lets the press go on to the window.
        if (press.button() == Qt::LeftButton && edges && window_.windowHandle())
            return window_.windowHandle()->startSystemResize(edges);
    }
    return QObject::eventFilter(watched, event);
}
