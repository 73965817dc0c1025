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
    std::string_view hint = {}; // the control's tooltip and the page's title
};

inline constexpr BoxRow kBoxes[] = {
    {.id = BoxId::ObsLatit, .name = "obs-lat", .field = &ParameterTexts::ObsLatit, .defaultText = "15",
     .label = "latitude", .meaning = "observer latitude", .unit = "degrees", .writtenBy = WritingGesture::Tilt},
    {.id = BoxId::ObsDist, .name = "obs-dist", .field = &ParameterTexts::ObsDist, .defaultText = "100",
     .label = "distance", .meaning = "observer distance", .unit = "globe radii"},
    {.id = BoxId::SunLatit, .name = "sun-lat", .field = &ParameterTexts::SunLatit, .defaultText = "13",
     .label = "latitude", .meaning = "sun latitude", .unit = "degrees"},
    {.id = BoxId::SunLongit, .name = "sun-lon", .field = &ParameterTexts::SunLongit, .defaultText = "49",
     .label = "longitude", .meaning = "sun longitude", .unit = "degrees"},
    {.id = BoxId::X1, .name = "x1", .field = &ParameterTexts::X1, .defaultText = "-1.2", .label = "x =",
     .meaning = "left edge of the 2-D window", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom},
    {.id = BoxId::X2, .name = "x2", .field = &ParameterTexts::X2, .defaultText = "2.5", .label = "",
     .meaning = "right edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom},
    {.id = BoxId::Y1, .name = "y1", .field = &ParameterTexts::Y1, .defaultText = "-1.2", .label = "y =",
     .meaning = "bottom edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom},
    {.id = BoxId::Y2, .name = "y2", .field = &ParameterTexts::Y2, .defaultText = "1.57", .label = "",
     .meaning = "top edge", .unit = "view-plane units", .writtenBy = WritingGesture::Zoom, .typed = false},
};

struct SwitchRow {
    SwitchId id;
    std::string_view name;
    std::string_view caption; // an '&' marks the panel's Alt key, which the page does not show
    std::string_view meaning; // what ticking it does, as --help says it
    // Whether the core reads it (at a Start or a frame). The "now" box is the
    // windows' own: it writes the sun's boxes, which the core reads.
    bool readByCore = true;
    std::string_view hint = {};
};

// Every switch starts unticked.
inline constexpr SwitchRow kSwitches[] = {
    {.id = SwitchId::Sun, .name = "sun", .caption = "Sun", .meaning = "shade by the sun"},
    {.id = SwitchId::NightLight, .name = "lights", .caption = "night light",
     .meaning = "lights on the dark side, with Sun"},
    {.id = SwitchId::Clouds, .name = "clouds", .caption = "Clouds", .meaning = "the day map with clouds"},
    {.id = SwitchId::SunNow, .name = "sun-now", .caption = "&now",
     .meaning = "the sun's boxes follow the clock", .readByCore = false},
};

struct CommandRow {
    CommandId id;
    std::string_view name;
    std::string_view caption;
    std::string_view hint = {};
};

inline constexpr CommandRow kCommands[] = {
    {.id = CommandId::Start, .name = "start", .caption = "Start"},
    {.id = CommandId::Stop, .name = "stop", .caption = "Stop"},
    {.id = CommandId::Exit, .name = "exit", .caption = "Exit"},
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

constexpr bool RowsStandInTheirIdsOrder()
{
    for (std::size_t i = 0; i < kBoxCount; ++i)
        if (IndexOf(kBoxes[i].id) != i)
            return false;
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        if (IndexOf(kSwitches[i].id) != i)
            return false;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (IndexOf(kCommands[i].id) != i)
            return false;
    return true;
}
static_assert(RowsStandInTheirIdsOrder());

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
