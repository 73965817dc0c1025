#pragma once

#include "globe_host.h"

// What a tilt or a zoom writes into the boxes: pure functions of the boxes'
// texts. Every number is written as the shortest text of its rounded value
// (ShortText), with no finer step than the gesture needs and within the room
// of the panel's narrow boxes: a latitude to hundredths of a degree, an edge
// of the 2-D window to four significant digits (at most four decimals). The
// scene a Start reads from the boxes is the number written.

// A vertical drag of dyPlane view-plane units (up positive) moves the
// observer's latitude by -dyPlane radians, so the surface follows the
// pointer, clamped to -90 .. 90: "15" dragged by 0.1 becomes "9.27".
ParameterTexts Tilted(ParameterTexts texts, double dyPlane);

// The 2-D window scaled about the view-plane point (planeX, planeY) by 1.25
// per notch (120 eighths of a degree of a wheel; a positive notch zooms in,
// making the window smaller), the factor held so that the window's width and
// height stay within 0.05 .. 200 units. X1, X2 and Y1 take the scaled values,
// Y2 the top edge of the written ones (ComputeY2) for an imageWidth x
// imageHeight view, written as they are: the two decimals of the top-edge box
// would stretch a window 0.05 high by up to a tenth, and a top edge of 100 or more
// would not fit the box. A window of no positive width is left as it is.
ParameterTexts Zoomed(ParameterTexts texts, double notches, double planeX, double planeY, int imageWidth,
                      int imageHeight);

// The top edge written for the same x1, x2 and y1 on an imageWidth x
// imageHeight view (ComputeY2), as a zoom writes it: a view that changes its
// shape keeps the rest of its 2-D window. A width that is not positive, or a
// window whose edge overflows, is left as it is.
ParameterTexts Reshaped(ParameterTexts texts, int imageWidth, int imageHeight);
