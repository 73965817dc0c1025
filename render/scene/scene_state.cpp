#include "scene_state.h"

#include "extended_math.h"

// With a 1024 x 768 image and the window (-1.2, 2.5, -1.2, 1.57):
// ScaleX = 276.7567568, ScaleY = 277.2563177, ShiftX = 332.1081081,
// ShiftY = 435.2924188. All four are computed before any is stored, so a
// window of zero width or height leaves them as they were.
void SceneState::SetWindow(double x1, double x2, double y1, double y2, int imageWidth, int imageHeight)
{
    const double scaleX = ToDouble(Divide(imageWidth, static_cast<long double>(x2) - x1));
    const double scaleY = ToDouble(Divide(imageHeight, static_cast<long double>(y2) - y1));
    const double shiftX = ToDouble(-static_cast<long double>(x1) * scaleX);
    const double shiftY = ToDouble(static_cast<long double>(y2) * scaleY);
    ScaleX = scaleX;
    ScaleY = scaleY;
    ShiftX = shiftX;
    ShiftY = shiftY;
}

// A pixel maps to its top-left corner: column 0 is X1, column W is X2.
double SceneState::PixelToX(int column) const
{
    return ToDouble(Divide(column - static_cast<long double>(ShiftX), ScaleX));
}

// Row 0, the top row, is Y2; row H is Y1.
double SceneState::PixelToY(int row) const
{
    return ToDouble(Divide(ShiftY - static_cast<long double>(row), ScaleY));
}
