#pragma once

#include <string_view>

// What each control holds and in what unit, and for the view its gestures and
// keys: the tooltips of the program's panel and the titles of the page's, one
// table for both. A control is named by the id of the page's element ("x1"),
// or where the page has none, by a name of the same kind ("exit", the
// headings "observer" and "scale", the labels "x" and "y"). The first line
// says what the control holds, in what unit; no line is longer than 80
// characters, so that a tooltip stays narrow.
struct ControlHint {
    std::string_view id;
    std::string_view text;
};

inline constexpr ControlHint kControlHints[] = {
    {"observer", "Observer point: where the globe is seen from"},
    {"obs-lat", "Observer latitude, degrees, −90 … 90\nThe globe is seen from above this latitude."},
    {"obs-dist", "Observer distance, globe radii\nThe view is a parallel projection: the picture does not change "
                 "with it."},
    {"scale", "2-D scale: the part of the view plane that the view shows\nIn view-plane units: the globe's radius "
              "is 1."},
    {"x", "Left and right edges of the 2-D window,\nview-plane units (the globe's radius is 1)"},
    {"y", "Bottom and top edges of the 2-D window,\nview-plane units (the globe's radius is 1)"},
    {"x1", "Left edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {"x2", "Right edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {"y1", "Bottom edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {"y2", "Top edge of the 2-D window, view-plane units\nWritten when you leave the left, right or bottom edge "
           "(or press Return there),\nso that the window has the view's shape."},
    {"sun", "Sun: shades the globe by the light of the sun\nThe sun stands overhead at the latitude and longitude "
            "below."},
    {"sun-lat", "Sun latitude, degrees, −90 … 90\nThe sun stands overhead at this latitude."},
    {"sun-lon", "Sun longitude, degrees, −180 … 180, east positive\nThe sun stands overhead at this longitude at "
                "the Start;\nthe globe then turns under it."},
    {"now", "The point under the sun now (Alt+N)\nThe sun's latitude and longitude follow the clock, minute by "
            "minute;\ntyping into them unticks it."},
    {"sun-now", "The point under the sun now\nThe sun's latitude and longitude follow the clock, minute by "
                "minute;\ntyping into them unticks it."},
    {"lights", "Night light: the lights of the cities on the night side (with Sun ticked)"},
    {"clouds", "Clouds: the day map with clouds (Earthclouds.png) in place of the plain one"},
    {"start", "Start: loads the pictures, reads the boxes and turns the globe"},
    {"stop", "Stop: the globe stops turning and its last frame stays (Escape in the view)"},
    {"exit", "Exit: ends the program"},
    {"view", "Drag: turn the globe (sideways) and tilt it (up and down).\nWheel: zoom about the pointer.\n"
             "Click the view for its keys: the arrows turn and tilt by 10°,\n+ (or =) and - zoom in and out, "
             "Escape stops."},
};

// The hint of the control with that id; empty for an id not in the table.
constexpr std::string_view HintFor(std::string_view id)
{
    for (const ControlHint& hint : kControlHints)
        if (hint.id == id)
            return hint.text;
    return {};
}
