#include "recompute_view.h"

#include "compose_frame.h"
#include "compute_pixel_buffers.h"
#include "globe_error.h"
#include "read_parameters.h"
#include "turn_by_columns.h"

#include <cstdint>

namespace {

SceneState SceneOf(const Globe& globe, const ParameterTexts& texts)
{
    SceneState scene = globe.scene;
    ReadScene(scene, texts, globe.viewImage.width(), globe.viewImage.height());
    return scene;
}

// The passes, then `turns` beats: the first frame skipped, then a turn and a
// frame per beat.
void ComputeTurned(Globe& globe, std::uint64_t turns)
{
    if (globe.backdrop.width() == globe.viewImage.width() && globe.backdrop.height() == globe.viewImage.height())
        globe.viewImage = globe.backdrop;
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
