#pragma once

// What a frame is made on, as it stands at that frame: the view image's
// extent, which the frame composes (as far as the buffers reach) and the turn
// covers, and the width of the day map the columns wrap by
// (TFormOfTexture::wrapWidth). A Start that fails half way can leave a new
// background or day map over the old buffers, so every frame takes it afresh
// (FrameShapeOf) rather than the one the buffers were computed for.
struct FrameShape {
    int viewWidth = 0;
    int viewHeight = 0;
    int wrapWidth = 0;
};
