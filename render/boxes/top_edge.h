#pragma once

// The top edge that makes the 2-D window as tall, relative to its width, as an
// imageWidth x imageHeight view image: (x2 - x1) * imageHeight / imageWidth + y1,
// in extended precision in that order, rounded to double. (-1.2, 2.5, -1.2) on
// 1024 x 768 gives the double nearest 1.575, just below it. A result beyond the
// double range raises GlobeError(kFloatOverflow); a width of 0 raises
// GlobeError(kDivisionByZero).
double ComputeY2(double x1, double x2, double y1, int imageWidth, int imageHeight);
