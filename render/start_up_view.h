#pragma once

#include "pixel_buffers.h"
#include "pixel_image.h"
#include "view_size.h"

// The view as the program starts, before a Start loads the background: a
// white view image of 1024 x 768, the size of the view window's client area.
// The top-edge rule reads this size until the first Start. A view window
// that takes another size before it shows the same white view at its size.
inline constexpr int kStartUpViewWidth = 1024;
inline constexpr int kStartUpViewHeight = 768;

inline void ShowStartUpView(Image32& view, ViewSize size = {kStartUpViewWidth, kStartUpViewHeight})
{
    view.resize(size.width, size.height);
    view.fill(255, 255, 255);
}

// The per-pixel buffers made for the start-up view, their memory mapped,
// while the program's windows come up: a first Start on a background of that
// size (the build's) then meets none of their 31 MB fresh, which costs it
// some 20 ms on a virtual machine.
inline void MakeStartUpBuffers(PixelBuffers& buffers)
{
    buffers.fitView(kStartUpViewWidth, kStartUpViewHeight);
    buffers.bringIn();
}
