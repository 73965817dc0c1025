#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The control panel's boxes, switches and commands, each named once: the
// program's panel, the page, globe-render's options and --help and the tests
// all take them from here. Where each control stands is the panel's and the
// page's own layout.
//
// A control's name is the id of the page's element, the name of
// globe-render's option ("--obs-lat") and the object name of the panel's
// widget.

enum class BoxId { ObsLatit, ObsDist, SunLatit, SunLongit, X1, X2, Y1, Y2 };
enum class SwitchId { Sun, NightLight, Clouds, SunNow };
enum class CommandId { Start, Stop, Exit };

// The gesture on the view that writes a box's text, if one does.
enum class WritingGesture { None, Tilt, Zoom };

// The text a box holds when the panel starts (the table's, below).
constexpr std::string_view DefaultText(BoxId id);

// The texts of the eight parameter boxes. A new one holds the texts the panel
// starts with, which are also globe-render's where an option leaves a box out.
struct ParameterTexts {
    std::string X1{DefaultText(BoxId::X1)}, X2{DefaultText(BoxId::X2)};
    std::string Y1{DefaultText(BoxId::Y1)}, Y2{DefaultText(BoxId::Y2)};
    std::string ObsLatit{DefaultText(BoxId::ObsLatit)}, ObsDist{DefaultText(BoxId::ObsDist)};
    std::string SunLongit{DefaultText(BoxId::SunLongit)}, SunLatit{DefaultText(BoxId::SunLatit)};

    bool operator==(const ParameterTexts&) const = default;
};

struct BoxRow {
    BoxId id;
    std::string_view name;
    std::string ParameterTexts::*field;
    std::string_view defaultText;
    // The caption beside the box; empty where the box shares the one of the box before it.
    std::string_view label;
    std::string_view meaning; // what the number is, as --help says it
    std::string_view unit;
    WritingGesture writtenBy = WritingGesture::None;
    bool typed = true; // false: only the program writes the box (the top edge, by its rule)
    bool leavingWritesTopEdge = false; // leaving the box, or Return in it, runs the top-edge rule (SetY2)
    // The control's tooltip and the page's title: what it holds, in what unit,
    // on the first line; no line longer than 80 characters, so that a tooltip
    // stays narrow. The panel adds the Alt key a caption gives.
    std::string_view hint = {};
};

inline constexpr BoxRow kBoxes[] = {
    {.id = BoxId::ObsLatit, .name = "obs-lat", .field = &ParameterTexts::ObsLatit, .defaultText = "15",
     .label = "latitude", .meaning = "observer latitude", .unit = "degrees", .writtenBy = WritingGesture::Tilt,
     .hint = "Observer latitude, degrees, −90 … 90\nThe globe is seen from above this latitude."},
    {.id = BoxId::ObsDist, .name = "obs-dist", .field = &ParameterTexts::ObsDist, .defaultText = "100",
     .label = "distance", .meaning = "observer distance", .unit = "globe radii",
     .hint = "Observer distance, globe radii\nThe view is a parallel projection: the picture does not change "
             "with it."},
    {.id = BoxId::SunLatit, .name = "sun-lat", .field = &ParameterTexts::SunLatit, .defaultText = "13",
     .label = "latitude", .meaning = "sun latitude", .unit = "degrees",
     .hint = "Sun latitude, degrees, −90 … 90\nThe sun stands overhead at this latitude."},
    {.id = BoxId::SunLongit, .name = "sun-lon", .field = &ParameterTexts::SunLongit, .defaultText = "49",
     .label = "longitude", .meaning = "sun longitude", .unit = "degrees",
     .hint = "Sun longitude, degrees, −180 … 180, east positive\nThe sun stands overhead at this longitude "
             "at the Start;\nthe globe then turns under it."},
    {.id = BoxId::X1, .name = "x1", .field = &ParameterTexts::X1, .defaultText = "-1.2", .label = "x =",
     .meaning = "left edge of the 2-D window", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom,
     .leavingWritesTopEdge = true,
     .hint = "Left edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {.id = BoxId::X2, .name = "x2", .field = &ParameterTexts::X2, .defaultText = "2.5", .label = "",
     .meaning = "right edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom,
     .leavingWritesTopEdge = true,
     .hint = "Right edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {.id = BoxId::Y1, .name = "y1", .field = &ParameterTexts::Y1, .defaultText = "-1.2", .label = "y =",
     .meaning = "bottom edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom,
     .leavingWritesTopEdge = true,
     .hint = "Bottom edge of the 2-D window, view-plane units (the globe's radius is 1)"},
    {.id = BoxId::Y2, .name = "y2", .field = &ParameterTexts::Y2, .defaultText = "1.57", .label = "",
     .meaning = "top edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom, .typed = false,
     .hint = "Top edge of the 2-D window, view-plane units\nWritten when you leave the left, right or "
             "bottom edge (or press Return there),\nso that the window has the view's shape."},
};

struct SwitchRow {
    SwitchId id;
    std::string_view name;
    std::string_view caption; // an '&' marks the panel's Alt key, which the page does not show
    std::string_view meaning; // what ticking it does, as --help says it
    // Whether the core reads it (at a Start or a frame). The "now" box is the
    // windows' own: it writes the sun's boxes, which the core reads.
    bool readByCore = true;
    std::string_view hint = {}; // as a box's
};

// Every switch starts unticked.
inline constexpr SwitchRow kSwitches[] = {
    {.id = SwitchId::Sun, .name = "sun", .caption = "Sun", .meaning = "shade by the sun",
     .hint = "Sun: shades the globe by the light of the sun\nThe sun stands overhead at the latitude and "
             "longitude below."},
    {.id = SwitchId::NightLight, .name = "lights", .caption = "night light",
     .meaning = "lights on the dark side, with Sun",
     .hint = "Night light: the lights of the cities on the night side (with Sun ticked)"},
    {.id = SwitchId::Clouds, .name = "clouds", .caption = "Clouds", .meaning = "the day map with clouds from the Start on",
     .hint = "Clouds: the day map with clouds (Earthclouds.png) in place of the plain one"},
    {.id = SwitchId::SunNow, .name = "sun-now", .caption = "&now",
     .meaning = "the sun's boxes follow the clock", .readByCore = false,
     .hint = "The point under the sun now\nThe sun's latitude and longitude follow the clock, minute by "
             "minute;\ntyping into them unticks it."},
};

struct CommandRow {
    CommandId id;
    std::string_view name;
    std::string_view caption;
    std::string_view hint = {}; // as a box's
};

inline constexpr CommandRow kCommands[] = {
    {.id = CommandId::Start, .name = "start", .caption = "Start",
     .hint = "Start: loads the pictures, reads the boxes and turns the globe"},
    {.id = CommandId::Stop, .name = "stop", .caption = "Stop",
     .hint = "Stop: the globe stops turning and its last frame stays (Escape in the view)"},
    {.id = CommandId::Exit, .name = "exit", .caption = "Exit", .hint = "Exit: ends the program"},
};

inline constexpr std::size_t kBoxCount = std::size(kBoxes);
inline constexpr std::size_t kSwitchCount = std::size(kSwitches);
inline constexpr std::size_t kCommandCount = std::size(kCommands);

// A control's row; the rows stand in the order of their ids.
constexpr std::size_t IndexOf(BoxId id) { return std::size_t(id); }
constexpr std::size_t IndexOf(SwitchId id) { return std::size_t(id); }
constexpr std::size_t IndexOf(CommandId id) { return std::size_t(id); }
constexpr const BoxRow& RowOf(BoxId id) { return kBoxes[IndexOf(id)]; }
constexpr const SwitchRow& RowOf(SwitchId id) { return kSwitches[IndexOf(id)]; }
constexpr const CommandRow& RowOf(CommandId id) { return kCommands[IndexOf(id)]; }

template <typename Row, std::size_t N>
constexpr bool StandInTheirIdsOrder(const Row (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (IndexOf(rows[i].id) != i)
            return false;
    return true;
}
static_assert(StandInTheirIdsOrder(kBoxes) && StandInTheirIdsOrder(kSwitches) && StandInTheirIdsOrder(kCommands));

// The id of the row with that name, if there is one.
template <typename Row, std::size_t N>
constexpr std::optional<decltype(Row::id)> IdNamed(const Row (&rows)[N], std::string_view name)
{
    for (const Row& row : rows)
        if (row.name == name)
            return row.id;
    return std::nullopt;
}
constexpr std::optional<BoxId> BoxNamed(std::string_view name) { return IdNamed(kBoxes, name); }
constexpr std::optional<SwitchId> SwitchNamed(std::string_view name) { return IdNamed(kSwitches, name); }

constexpr std::string_view DefaultText(BoxId id) { return RowOf(id).defaultText; }

// The texts of all boxes, each as textOf(row) gives it: how a host reads its panel.
template <typename TextOf>
ParameterTexts ReadBoxes(TextOf&& textOf)
{
    ParameterTexts texts;
    for (const BoxRow& box : kBoxes)
        texts.*box.field = textOf(box);
    return texts;
}

// Shows the boxes a gesture writes, each by show(row, text): how a host shows
// what a tilt or a zoom changed.
template <typename Show>
void ShowGestureBoxes(const ParameterTexts& texts, Show&& show)
{
    for (const BoxRow& box : kBoxes)
        if (box.writtenBy != WritingGesture::None)
            show(box, texts.*box.field);
}
