#pragma once

#include "column_workers.h"
#include "frame_kernels.h"
#include "frame_random.h"
#include "globe_host.h"
#include "look_at.h"
#include "pixel_image.h"
#include "scene_state.h"
#include "texture_holder.h"

#include <cstdint>
#include <optional>

// A frame drawn once, without the per-pixel buffers of a run: each column of
// the view is taken through the three passes into scratch one column tall,
// and its globe pixels are composed by the frame kernels at once. The bytes
// are those of the frame loop's first frame for the same boxes, with the
// same draws, over the whole view, and after the turn a look-at asks for:
// the frame composed after that many unseen beats. The memory is the view
// image, the maps and a few columns per worker, whatever the view's size.

// The still of the panel's boxes (the Sun and night-light switches as
// ticked) over `view`, the background, whose size is the still's, on the
// maps as a Start leaves them (TFormOfTexture: the day map's width, the
// sampled map, the lights). With a look-at the observer's latitude, the
// map's turn and the sun's longitude are the look-at's (ApplyLookAt). The
// night lights draw from the program's generator as a fresh process has it.
// Errors as the Start's: bad numbers, a day map with no texel (GlobeError).
Image32 DrawStill(const TFormOfTexture& maps, Image32 view, const PanelSnapshot& panel,
                  const std::optional<LookAt>& lookAt, ColumnWorkers& workers, FrameKernel kernel = BestFrameKernel());

// The still of a scene that is read in already (ReadScene) into `view`, its
// texel columns turned by turnColumns (as the frame loop's turns leave them,
// modulo W - 1), the draws taken from `draws` and stepped past as a frame
// steps past them.
void DrawStillScene(const TFormOfTexture& maps, const SceneState& scene, FrameSwitches switches,
                    std::uint32_t turnColumns, Image32& view, FrameRandom& draws, ColumnWorkers& workers,
                    FrameKernel kernel = BestFrameKernel());
