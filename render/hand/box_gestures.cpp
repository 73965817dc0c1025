/*
 * Each gesture parses numbers from the boxes' texts, moves them and writes them back rounded,
 * leaving the other texts as they came. Zoomed and Reshaped both finish in TopEdgeWritten, so Y2
 * follows from the rounded edges and not from the exact ones. A GlobeError raised on the way
 * leaves Tilted and Zoomed for the caller to catch, while Reshaped answers it with the texts
 * unchanged.
 */
#include "box_gestures.h"

#include "globe_error.h"
#include "number_text.h"
#include "top_edge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kZoomPerNotch = 1.25;
constexpr double kSmallestSide = 0.05;
constexpr double kLargestSide = 200.0;

constexpr int kDigits = 4;
constexpr int kLatitudeDecimals = 2;
constexpr int kEdgeDecimals = 4;

std::string LatitudeText(double degrees) { return ShortText(degrees, kDigits, kLatitudeDecimals); }
std::string EdgeText(double edge) { return ShortText(edge, kDigits, kEdgeDecimals); }

// The factor nearest `wanted` that keeps both sides within the limits; a side
// of 3 may shrink by up to 0.05 / 3 and grow by up to 200 / 3.
double HeldFactor(double wanted, double width, double height)
{
    const double smallest = std::max(kSmallestSide / width, kSmallestSide / height);
    const double largest = std::min(kLargestSide / width, kLargestSide / height);
    // With one side over 4000 times the other no factor fits both: 8000 by 1 gives 0.05 against
    // 0.025. The size is then kept, as clamp needs ordered bounds.
    if (smallest > largest)
        return 1.0;
    return std::clamp(wanted, smallest, largest);
}

ParameterTexts TopEdgeWritten(ParameterTexts texts, int imageWidth, int imageHeight)
{
    // Reads the edges back from their texts, so X1, X2 and Y1 must be written before this call.
    texts.Y2 = EdgeText(
        ComputeY2(ReadNumber(texts.X1), ReadNumber(texts.X2), ReadNumber(texts.Y1), imageWidth, imageHeight));
    return texts;
}

} // namespace

ParameterTexts Tilted(ParameterTexts texts, double dyPlane)
{
    const double latitude = ReadNumber(texts.ObsLatit) - dyPlane * 180.0 / std::numbers::pi;
    texts.ObsLatit = LatitudeText(std::clamp(latitude, -90.0, 90.0));
    return texts;
}

ParameterTexts Zoomed(ParameterTexts texts, double notches, double planeX, double planeY, int imageWidth,
                      int imageHeight)
{
    const double x1 = ReadNumber(texts.X1), x2 = ReadNumber(texts.X2), y1 = ReadNumber(texts.Y1);
    const double width = x2 - x1;
    // Negated so that a NaN width is turned away too.
    if (!(width > 0.0) || imageWidth <= 0 || imageHeight <= 0)
        return texts;
    const double height = width * imageHeight / imageWidth;
    const double factor = HeldFactor(std::pow(kZoomPerNotch, -notches), width, height);
    // The point (planeX, planeY) stays where it is: with planeX 0.5 and factor 0.8, an edge at -1
    // moves to -0.7.
    texts.X1 = EdgeText(planeX + (x1 - planeX) * factor);
    texts.X2 = EdgeText(planeX + (x2 - planeX) * factor);
    texts.Y1 = EdgeText(planeY + (y1 - planeY) * factor);
    return TopEdgeWritten(texts, imageWidth, imageHeight);
}

ParameterTexts Reshaped(ParameterTexts texts, int imageWidth, int imageHeight)
{
    try {
        if (!(ReadNumber(texts.X2) - ReadNumber(texts.X1) > 0.0) || imageWidth <= 0 || imageHeight <= 0)
            return texts;
        return TopEdgeWritten(texts, imageWidth, imageHeight);
    } catch (const GlobeError&) {
        return texts; // a text that is no number, or an edge beyond the double range: the Start names it
    }
}
