#include "recompute_view.h"

#include "compose_frame.h"
#include "compute_pixel_buffers.h"
#include "frame_region.h"
#include "globe_error.h"
#include "read_parameters.h"
#include "turn_by_columns.h"

#include <cstdint>
#include <cstring>

namespace {

SceneState SceneOf(const Globe& globe, const ParameterTexts& texts)
{
    SceneState scene = globe.scene;
    ReadScene(scene, texts, globe.viewImage.width(), globe.viewImage.height());
    return scene;
}

// The frames draw into the frame region only, so the rest of the view image
// still shows the backdrop: only the region is copied back, into the view
// image's own memory (a new image would cost fresh pages at every tilt).
void RestoreBackdrop(Globe& globe)
{
    const Image32& backdrop = globe.backdrop;
    Image32& view = globe.viewImage;
    if (backdrop.width() != view.width() || backdrop.height() != view.height())
        return;
    const RegionCut cut = CutRegion(view.width(), view.height());
    if (cut.empty())
        return;
    const std::size_t first = std::size_t(cut.left) * Image32::kPixelBytes;
    const std::size_t bytes = std::size_t(cut.right - cut.left + 1) * Image32::kPixelBytes;
    for (int row = cut.top; row <= cut.bottom; ++row)
        std::memcpy(view.row(row) + first, backdrop.row(row) + first, bytes);
}

// The passes, then `turns` beats: the first frame skipped, then a turn and a
// frame per beat.
void ComputeTurned(Globe& globe, std::uint64_t turns)
{
    RestoreBackdrop(globe);
    ComputePixelBuffers(globe);
    SkipFrame(globe);
    TurnByBeats(globe, turns);
}

} // namespace

void RecomputeKeepingTurns(Globe& globe, const ParameterTexts& texts)
{
    const std::uint64_t turns = globe.buffers.turnsCounted();
    const SceneState before = globe.scene;
    globe.scene = SceneOf(globe, texts);
    try {
        ComputeTurned(globe, turns);
    } catch (const GlobeError&) {
        globe.scene = before;
        ComputeTurned(globe, turns);
        throw;
    }
}
