#include "apply_hand_change.h"

#include "compose_frame.h"
#include "globe_error.h"
#include "recompute_view.h"
#include "resize_view.h"
#include "turn_by_columns.h"

void ApplyHandChange(Globe& globe, GlobeHost& host, const HandChange& change)
{
    if (ResizeKeepingTurns(globe, host, change.texts)) {
        // The texts, if any, came along, fitted to the view's new shape.
    } else if (change.texts) {
        try {
            RecomputeKeepingTurns(globe, *change.texts);
            host.showParameterTexts(*change.texts);
        } catch (const GlobeError&) {
            // Ignored on purpose: a gesture never shows an error box. Boxes
            // the scene refuses (a zero-width window typed in, say) keep what
            // they held and the view stays as it was; a Start shows the error.
        }
    }
    TurnByBeats(globe, BeatsForColumns(change.columns, globe.FormOfTexture.wrapWidth()));
}

bool ApplyPendingHandChangeAndShow(Globe& globe, GlobeHost& host)
{
    const std::optional<HandChange> change = globe.hand.take();
    if (!change)
        return false;
    ApplyHandChange(globe, host, *change);
    ShowStillFrame(globe, host);
    return true;
}

void ShowStillFrame(Globe& globe, GlobeHost& host)
{
    ComposeFrame(globe, host);
    host.showFrame();
    host.frameShown();
}
