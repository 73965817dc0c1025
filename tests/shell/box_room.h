#pragma once

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

// The pixels a text is laid out in by a QLineEdit: the style's contents
// rectangle for the box's frame, less the text margins and the two pixels
// the box keeps free at either end. A text wider than that is scrolled, and a
// part of it is hidden.
inline int TextRoom(const QLineEdit& box)
{
    constexpr int kLineEditMargin = 2; // QLineEdit's own, at either end of the line
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.contentsRect();
    frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditMargin;
}

// Whether the box shows the whole of its text, measured in its font as the box
// measures it (its width rounded, and a pixel for the cursor).
inline bool ShowsWholeText(const QLineEdit& box)
{
    const double width = QFontMetricsF(box.font()).horizontalAdvance(box.text());
    return int(std::lround(width)) + 1 <= TextRoom(box);
}
