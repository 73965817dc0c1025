#include "resize_view.h"

#include "box_gestures.h"
#include "globe_error.h"
#include "picture_names.h"
#include "read_parameters.h"
#include "recompute_view.h"
#include "view_background.h"

#include <optional>
#include <utility>

namespace {

// The background and the boxes' texts for a view of `size`; raises
// GlobeError, with nothing changed, where either is refused.
std::pair<Image32, ParameterTexts> ViewAtSize(Globe& globe, const ParameterTexts& texts, ViewSize size)
{
    Image32 backdrop = ViewBackground(globe, kBackgroundOtherName, size);
    ParameterTexts reshaped = Reshaped(texts, size.width, size.height);
    SceneState scene = globe.scene;
    ReadScene(scene, reshaped, size.width, size.height);
    return {std::move(backdrop), std::move(reshaped)};
}

} // namespace

bool ResizeKeepingTurns(Globe& globe, GlobeHost& host, const std::optional<ParameterTexts>& texts)
{
    const std::optional<ViewSize> wanted = host.viewSize();
    if (!wanted || *wanted == ViewSize{globe.viewImage.width(), globe.viewImage.height()})
        return false;
    std::optional<std::pair<Image32, ParameterTexts>> view;
    try {
        view = ViewAtSize(globe, texts ? *texts : globe.hand.textsAfter(host.panel().texts), *wanted);
    } catch (const GlobeError&) {
        return false;
    }
    globe.backdrop = std::move(view->first);
    globe.viewImage = globe.backdrop;
    try {
        RecomputeKeepingTurns(globe, view->second);
        host.showParameterTexts(view->second);
    } catch (const GlobeError&) {
        // A pass that overflowed: the view was computed again from the scene
        // as it stood, at the new size, so that the view and its buffers keep
        // one size.
    }
    return true;
}
