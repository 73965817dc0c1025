#pragma once

#include "globe.h"
#include "view_size.h"

#include <optional>
#include <string>

// What the view image starts from before the globe is drawn on it, for a view
// the host wants `wanted` in size (none: whatever size the picture has): the
// background picture `bareName` from the program folder when it has that
// size, else the starry sky drawn at that size. The picture is read either
// way, so that a missing or broken one is reported whatever the view's size.
// A picture that cannot be loaded, or a picture or a wanted size the
// per-pixel buffers cannot take, raises GlobeError.
Image32 ViewBackground(Globe& globe, const char* bareName, std::optional<ViewSize> wanted);

// The same for a picture loaded already from `path` (which errors name).
Image32 ViewBackgroundOf(const std::string& path, const Image24& picture, std::optional<ViewSize> wanted);
