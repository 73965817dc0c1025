#include "resize_view.h"

#include "box_gestures.h"
#include "globe_error.h"
#include "loading_round.h"
#include "picture_names.h"
#include "read_parameters.h"
#include "recompute_view.h"
#include "view_background.h"

#include <new>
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
    // The background read for the new size, the view and the buffers of the
    // old size freed: a window resized again and again holds no more than
    // its last size needs.
    const LoadingRound round;
    std::optional<std::pair<Image32, ParameterTexts>> view;
    Image32 viewImage;
    try {
        view = ViewAtSize(globe, texts ? *texts : globe.hand.textsAfter(host.panel().texts), *wanted);
        viewImage = view->first;
    } catch (const GlobeError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false; // no memory for the view at that size: it keeps the size it has
    }
    globe.backdrop.swap(view->first);
    globe.viewImage.swap(viewImage);
    globe.showWithNextFrame = WholeView(globe.viewImage.width(), globe.viewImage.height());
    try {
        RecomputeKeepingTurns(globe, view->second);
        host.showParameterTexts(view->second);
    } catch (const GlobeError&) {
        // A pass that overflowed: the view was computed again from the scene
        // as it stood, at the new size, so that the view and its buffers keep
        // one size. Or no memory for the buffers at that size: there are none,
        // and the view shows its background until the next size or Start.
    }
    return true;
}
