#pragma once

#include "globe_host.h"

#include <cstdint>
#include <optional>

// What the hand asked of the view since the last change was applied: the
// boxes' texts a tilt or zoom wants, and the texel columns a drag wants the
// globe turned by; neither when only a frame is wanted, with the switches as
// they stand. Pointer moves come faster than frames; they merge here,
// so that a change is applied at most once per beat: the latest texts win,
// the columns add up.
struct HandChange {
    std::optional<ParameterTexts> texts;
    std::int64_t columns = 0;
};

// The one owner of the pending change and of whether there is a computed view
// to change at all (there is none before the first Start, nor while a Start
// loads or after it failed).
class HandRequests {
public:
    void viewComputed() { viewReady_ = true; }
    void viewGone()
    {
        viewReady_ = false;
        pending_.reset();
    }
    bool viewReady() const { return viewReady_; }

    // Ignored while there is no view to change.
    void wantTexts(const ParameterTexts& texts);
    void wantTurn(std::int64_t columns);
    // The view composed again as it stands: the switches changed.
    void wantFrame();
    // The texts a further tilt or zoom starts from: the pending ones, else the boxes'.
    ParameterTexts textsAfter(const ParameterTexts& boxes) const;

    bool pending() const { return pending_.has_value(); }
    std::optional<HandChange> take();

private:
    bool viewReady_ = false;
    std::optional<HandChange> pending_;
};
