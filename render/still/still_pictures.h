#pragma once

#include "pixel_image.h"
#include "texture_holder.h"
#include "view_size.h"

#include <optional>
#include <string>

// What a still is drawn from, loaded as a Start loads it: the background
// (its size the view's), the day map (ImageTextura), the map the frames
// sample (the day map again, or the clouds picture when Clouds is ticked:
// ImageHelp) and the night lights. Each picture once and nothing kept
// beside it, unlike a run's picture store.
struct StillPictures {
    Image32 background;
    TFormOfTexture maps;
};

// From the program folder `programDir`, the background for a view `wanted`
// in size (ViewBackground: the picture where it has that size, else the
// starry sky drawn at it); errors as the Start's: a picture that cannot be
// loaded, a background or a size the Start refuses, a clouds picture of
// another size than the day map (GlobeError naming the file). The lights are
// decoded on a thread of their own meanwhile.
StillPictures LoadStillPictures(const std::string& programDir, bool clouds, std::optional<ViewSize> wanted = {});
