/*
 * Throws GlobeError for a view size outside the buffers' limits, otherwise changes nothing.
 */
#include "view_area.h"

#include "globe_error.h"
#include "view_limits.h"
#include "size_text.h"

#include <string>

void CheckViewSize(int viewWidth, int viewHeight)
{
    // Negative sizes would pass the upper-limit test below, so they are refused here first.
    if (viewWidth < 0 || viewHeight < 0)
        throw GlobeError("The view image size " + SizeText(viewWidth, viewHeight) + " is not a valid size");
    if (viewWidth > kMaxViewWidth || viewHeight > kMaxViewHeight)
        throw GlobeError("The view image of " + SizeText(viewWidth, viewHeight) + " pixels is larger than the " +
                         SizeText(kMaxViewWidth, kMaxViewHeight) + " pixels the per-pixel buffers take");
}
