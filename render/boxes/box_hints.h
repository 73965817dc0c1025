#pragma once

#include "panel_table.h"

#include <string_view>

// What each control holds and in what unit, and for the view its gestures and
// keys: the tooltips of the program's panel and the titles of the page's, one
// table for both. The boxes, switches and commands have theirs in the panel's
// table; here are the rest, named like them: the headings "observer" and
// "scale", the labels "x" and "y" of the 2-D window's pairs of edges, and the
// view. The first line says what the control holds, in what unit; no line is
// longer than 80 characters, so that a tooltip stays narrow.
struct ControlHint {
    std::string_view id;
    std::string_view text;
};

inline constexpr ControlHint kControlHints[] = {
    {"observer", "Observer point: where the globe is seen from"},
    {"scale", "2-D scale: the part of the view plane that the view shows\nIn view-plane units: the globe's radius "
              "is 1."},
    {"x", "Left and right edges of the 2-D window,\nview-plane units (the globe's radius is 1)"},
    {"y", "Bottom and top edges of the 2-D window,\nview-plane units (the globe's radius is 1)"},
    {"view", "Drag: turn the globe (sideways) and tilt it (up and down).\nWheel: zoom about the pointer.\n"
             "Double-click the sky: fit the globe to the view.\n"
             "Click the view for its keys: the arrows turn and tilt by 10°,\n+ (or =) and - zoom in and out, "
             "Home fits the globe,\nEscape stops."},
};

// The hint of the row of `rows` named `id`, or nothing.
template <typename Rows>
constexpr std::string_view HintIn(const Rows& rows, std::string_view id)
{
    for (const auto& row : rows)
        if (row.name == id)
            return row.hint;
    return {};
}

// The hint of the control with that id, from the panel's table or the rest;
// empty for an id in neither.
constexpr std::string_view HintFor(std::string_view id)
{
    for (const std::string_view hint : {HintIn(kBoxes, id), HintIn(kSwitches, id), HintIn(kCommands, id)})
        if (!hint.empty())
            return hint;
    for (const ControlHint& hint : kControlHints)
        if (hint.id == id)
            return hint.text;
    return {};
}
