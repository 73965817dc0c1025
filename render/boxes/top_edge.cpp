#include "top_edge.h"

#include "extended_math.h"

// Difference, times the height, divided by the width, plus y1, all in
// extended: (0, 1, 0) on 1024 x 768 gives 0.75 and on 1024 x 128 gives 0.125.
double ComputeY2(double x1, double x2, double y1, int imageWidth, int imageHeight)
{
    const long double height = (static_cast<long double>(x2) - x1) * imageHeight;
    return ToDouble(Divide(height, imageWidth) + y1);
}
