#pragma once

// Every per-pixel pass covers the image area of the view image: columns
// 0..viewWidth-1 and rows 0..viewHeight-1, the buffers' whole extent
// (PixelBuffers::fitView).

// Rows top .. bottom - 1 of one column of the image area.
struct RowSpan {
    int top = 0;
    int bottom = 0;
};

// A size the buffers do not take (wider than kMaxViewWidth, taller than
// kMaxViewHeight, or negative) raises GlobeError; a width or height of 0 is an
// empty area.
void CheckViewSize(int viewWidth, int viewHeight);

// Calls visit(column, row) for every pixel of the image area, row by row from
// the top, each row left to right, after checking the size: a size that does
// not fit raises GlobeError before any call.
template <typename Visit>
void ForEachPixel(int viewWidth, int viewHeight, Visit visit)
{
    CheckViewSize(viewWidth, viewHeight);
    for (int row = 0; row < viewHeight; ++row)
        for (int column = 0; column < viewWidth; ++column)
            visit(column, row);
}
