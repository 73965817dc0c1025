#pragma once

#include "globe.h"
#include "globe_host.h"
#include "hand_requests.h"

// Applies a change the hand asked for: the view's new size, if the host
// wants another (resize_view.h), and the boxes' texts it wants (the view
// computed again, keeping the turn; the host then shows the texts in the
// boxes), then the turn by columns as extra beats. Called by a beat of the run
// after the host's events, with the frame of the globe's turn made.
void ApplyHandChange(Globe& globe, GlobeHost& host, const HandChange& change);

// While the globe stands still: the pending change, if any, applied and one
// frame composed and shown. Returns whether there was one.
bool ApplyPendingHandChangeAndShow(Globe& globe, GlobeHost& host);

// One frame of the globe standing still, composed at the turn it stands at and shown.
void ShowStillFrame(Globe& globe, GlobeHost& host);
