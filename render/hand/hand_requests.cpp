/*
 * Requests merge into one pending change, created by the first of them, until take hands it over
 * and leaves none.
 */
#include "hand_requests.h"

#include <utility>

void HandRequests::wantTexts(const ParameterTexts& texts)
{
    if (!viewReady_)
        return;
    if (!pending_)
        pending_.emplace();
    pending_->texts = texts;
}

void HandRequests::wantTurn(std::int64_t columns)
{
    if (!viewReady_ || columns == 0)
        return;
    if (!pending_)
        pending_.emplace();
    // Opposite turns cancel, but a sum of 0 still leaves a change pending, and so a frame.
    pending_->columns += columns;
}

void HandRequests::wantFrame()
{
    if (viewReady_ && !pending_)
        pending_.emplace();
}

ParameterTexts HandRequests::textsAfter(const ParameterTexts& boxes) const
{
    return pending_ && pending_->texts ? *pending_->texts : boxes;
}

std::optional<HandChange> HandRequests::take() { return std::exchange(pending_, std::nullopt); }
