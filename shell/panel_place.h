#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The panel's place in its window description: the top-left corner of its outer
// frame on the screen.
inline constexpr QPoint kPanelPlace(770, 498);
// Its outer size there, frame and caption bar included; it stands for the
// frame the desktop adds until the desktop has told it.
inline constexpr QSize kPanelOuterSize(309, 277);

// Where the panel's outer frame (of size panelFrame) opens so that it covers
// none of the view: its described place where that lies clear of the view,
// else just right of the view, else just left of it, else just below it, the
// first of these that lies whole on the screen. Beside the view the panel
// keeps its described top (its left, below), moved onto the screen where it
// would stick out. Where none fits, the panel goes over the view's right
// edge, as far right as the screen allows: the globe of the first 2-D window
// lies in the view's left part.
//   1024 x 768 screen: view (0, 0, 1024 x 768), panel (715, 491), over the view;
//   1920 x 1080: view (448, 156, 1024 x 768), panel (1472, 498), right of it;
//   3840 x 2160: view (1408, 696, 1024 x 768), panel (770, 498), its own place.
QPoint PanelPlace(const QRect& screen, const QRect& view, const QSize& panelFrame);

// Moves the panel where PanelPlace puts it beside the view, on the view's
// screen. Under Wayland the compositor places windows and a move does nothing.
void PlacePanel(QWidget& panel, const QWidget& view);
