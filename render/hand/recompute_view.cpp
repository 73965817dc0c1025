#include "recompute_view.h"

#include "compose_frame.h"
#include "compute_pixel_buffers.h"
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

// The frames drew the globe wherever it showed: the backdrop is copied back
// over what they drew, into the view image's own memory (a new image would
// cost fresh pages at every tilt).
void RestoreBackdrop(Globe& globe)
{
    const Image32& backdrop = globe.backdrop;
    Image32& view = globe.viewImage;
    const ViewRect drawn = Overlap(globe.buffers.takeComposedBounds(), WholeView(view.width(), view.height()));
    if (backdrop.width() != view.width() || backdrop.height() != view.height() || drawn.empty())
        return;
    const std::size_t offset = std::size_t(Image32::kPixelBytes) * std::size_t(drawn.left);
    const std::size_t bytes = std::size_t(Image32::kPixelBytes) * std::size_t(drawn.width());
    for (int row = drawn.top; row <= drawn.bottom; ++row)
        std::memcpy(view.row(row) + offset, backdrop.row(row) + offset, bytes);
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
