#pragma once

#include "globe_host.h"

// What a tilt or a zoom writes into the boxes: pure functions of the boxes'
// texts. Every number is written with FixedText to kGestureDecimals decimals,
// so the scene a Start reads from the boxes is the number written.

inline constexpr int kGestureDecimals = 4;

// A vertical drag of dyPlane view-plane units (up positive) moves the
// observer's latitude by -dyPlane radians, so the surface follows the
// pointer, clamped to -90 .. 90: "15" dragged by 0.1 becomes "9.2704".
ParameterTexts Tilted(ParameterTexts texts, double dyPlane);

// The 2-D window scaled about the view-plane point (planeX, planeY) by 1.25
// per notch (120 eighths of a degree of a wheel; a positive notch zooms in,
// making the window smaller), the factor held so that the window's width and
// height stay within 0.05 .. 200 units. X1, X2 and Y1 take the scaled values,
// Y2 follows by the top-edge rule for an imageWidth x imageHeight view. A
// window of no positive width is left as it is.
ParameterTexts Zoomed(ParameterTexts texts, double notches, double planeX, double planeY, int imageWidth,
                      int imageHeight);
