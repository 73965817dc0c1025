/*
 * Turns the command line into a RenderOptions and builds the help text. ParseRenderOptions walks
 * the arguments with an ArgumentReader and offers each name to the switches first, then to the
 * panel's boxes, then to the tool's own options. Options that exclude each other are noted on the
 * way and compared only after the last argument, so their order on the line does not matter. Bad
 * input leaves as GlobeError.
 */
#include "render_options.h"

#include "globe_error.h"
#include "panel_table.h"
#include "picture_names.h"
#include "program_dir.h"
#include "texel_column.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

// The options named after the panel's controls: --obs-lat for the box "obs-lat".
std::string_view ControlName(std::string_view option) { return option.starts_with("--") ? option.substr(2) : ""; }

// The edit box each parameter option fills.
std::string* ParameterText(RenderOptions& options, std::string_view name)
{
    const std::optional<BoxId> box = BoxNamed(ControlName(name));
    // The row's field is a pointer to a member, so the result points into options.texts and is
    // valid only as long as options is. Null for a name that is no box lets the parser try its
    // next branch.
    return box ? &(options.texts.*RowOf(*box).field) : nullptr;
}

// The check box a switch option ticks; the "now" box has none, --sun-at does its work.
bool* TickedSwitch(RenderOptions& options, std::string_view name)
{
    const std::optional<SwitchId> box = SwitchNamed(ControlName(name));
    // An empty optional equals none of the ids, so an unknown name runs through to the null at the
    // end.
    if (box == SwitchId::Sun)
        return &options.sun;
    if (box == SwitchId::NightLight)
        return &options.lights;
    if (box == SwitchId::Clouds)
        return &options.clouds;
    return nullptr;
}

bool* Switch(RenderOptions& options, std::string_view name)
{
    if (bool* ticked = TickedSwitch(options, name))
        return ticked;
    if (name == "--stats")
        return &options.stats;
    if (name == "--help" || name == "-h")
        return &options.help;
    return nullptr;
}

// A whole number of at least 1, written with digits alone.
std::optional<int> CountIn(std::string_view text)
{
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // "", "+5" and "99999999999" give an error code, "12a" leaves stop short of end, and "-3"
    // parses but is below 1.
    if (error != std::errc() || stop != end || count < 1)
        return std::nullopt;
    return count;
}

int FrameCount(const std::string& text)
{
    if (const std::optional<int> count = CountIn(text))
        return *count;
    throw GlobeError("--frames needs a whole number of at least 1, not \"" + text + "\"");
}

// "1920x1080": the width, an "x", the height.
ViewSize SizeIn(const std::string& text)
{
    const std::string_view whole = text;
    const std::size_t x = whole.find('x');
    const std::optional<int> width = CountIn(whole.substr(0, x));
    // Without an "x" the position is npos, and npos + 1 wraps to 0: the whole text would be read
    // again as the height, and "1920" would pass as 1920 by 1920. In "800x600x2" the height part
    // is "600x2", which CountIn refuses.
    const std::optional<int> height = x == whole.npos ? std::nullopt : CountIn(whole.substr(x + 1));
    if (!width || !height)
        throw GlobeError("--size needs the view's width and height in pixels, such as 1920x1080, not \"" + text +
                         "\"");
    return {*width, *height};
}

// The boxes of the 2-D window are those a zoom writes, and the fit.
bool IsWindowEdge(std::string_view name)
{
    const std::optional<BoxId> box = BoxNamed(ControlName(name));
    // The table decides which boxes count, while the error text in ParseRenderOptions spells out
    // the four names by hand.
    return box && RowOf(*box).writtenBy == WritingGesture::Zoom;
}

// Takes an option's value, written as the next argument or after '='.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    bool done() const { return next_ >= argc_; }
    // Call only while done() is false, since the next argument is read unchecked. "--out=a=b" is
    // split at the first '=' into the name "--out" and the value "a=b"; an argument without the
    // leading "--" stays whole. The returned view points into argv, not into this reader.
    std::string_view name()
    {
        std::string_view argument = argv_[next_++];
        // A value left from the argument before would otherwise be taken for this one's.
        inlineValue_.reset();
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            inlineValue_ = std::string(argument.substr(equals + 1));
            argument = argument.substr(0, equals);
        }
        return argument;
    }
    bool hasInlineValue() const { return inlineValue_.has_value(); }
    // Call once for each option, after its name(): without an inline value each call uses up an
    // argument. That argument is taken whatever it looks like, so "--obs-lat -15" works, and
    // "--out --stats" makes "--stats" the prefix.
    std::string value(std::string_view name)
    {
        if (inlineValue_)
            return *inlineValue_;
        if (done())
            throw GlobeError(std::string(name) + " needs a value");
        return argv_[next_++];
    }

private:
    int argc_;
    const char* const* argv_;
    int next_ = 1;
    std::optional<std::string> inlineValue_;
};

} // namespace

RenderOptions ParseRenderOptions(int argc, const char* const* argv)
{
    RenderOptions options;
    bool sunBoxGiven = false;
    bool latitudeGiven = false;
    bool windowEdgeGiven = false;
    ArgumentReader arguments(argc, argv);
    while (!arguments.done()) {
        const std::string_view name = arguments.name();
        // A switch takes no value: with one, as in "--help=1", this branch is passed over and the
        // name goes on down the chain. A value option given twice keeps its last value.
        if (bool* flag = Switch(options, name); flag && !arguments.hasInlineValue())
            *flag = true;
        else if (std::string* text = ParameterText(options, name))
            *text = arguments.value(name);
        else if (name == "--dir")
            options.dir = FolderPath(arguments.value(name));
        else if (name == "--frames")
            options.frames = FrameCount(arguments.value(name));
        else if (name == "--out")
            options.outPrefix = arguments.value(name);
        else if (name == "--video")
            options.videoPath = arguments.value(name);
        else if (name == "--sun-at")
            options.sunAt = arguments.value(name);
        else if (name == "--look-at")
            options.lookAt = ParseLookAt(arguments.value(name));
        else if (name == "--size")
            options.size = SizeIn(arguments.value(name));
        else if (name == "--fit" && !arguments.hasInlineValue())
            options.fit = true;
        else
            throw GlobeError("Unknown option \"" + std::string(name) + "\" (see --help)");
        // The names are noted because the texts alone cannot tell a box the user filled from one
        // that still holds its default.
        sunBoxGiven = sunBoxGiven || name == "--sun-lat" || name == "--sun-lon";
        latitudeGiven = latitudeGiven || name == "--obs-lat";
        windowEdgeGiven = windowEdgeGiven || IsWindowEdge(name);
    }
    if (latitudeGiven && options.lookAt)
        throw GlobeError("--look-at sets the observer's latitude itself: give it without --obs-lat");
    if (sunBoxGiven && !options.sunAt.empty())
        throw GlobeError("--sun-at places the sun itself: give it without --sun-lat and --sun-lon");
    if (windowEdgeGiven && options.fit)
        throw GlobeError("--fit places the 2-D window itself: give it without --x1, --x2, --y1 and --y2");
    return options;
}

bool DrawsAStill(const RenderOptions& options)
{
    // Without --frames the count is taken as 1, so a plain run is a still, as is "--frames 1".
    // With --video it is a run of frames even for a single one.
    return options.videoPath.empty() && options.frames.value_or(1) == 1;
}

int FramesToRun(const RenderOptions& options, int dayMapWidth)
{
    constexpr int kColumnsPerFrame = int(kTurnColumns);
    if (options.frames)
        return *options.frames;
    if (options.videoPath.empty())
        return 1;
    // The division rounds up, so a last partial step still gets its frame: at four columns a
    // frame, a period of 2047 gives (2047 + 3) / 4 = 512. A period of 0 gives 3 / 4 = 0, which max
    // lifts to 1.
    return std::max(1, (ColumnPeriod(dayMapWidth) + kColumnsPerFrame - 1) / kColumnsPerFrame);
}

namespace {

// "  --obs-lat TEXT    observer latitude, degrees (15)": an option, and what it does from column 21 on.
std::string UsageLine(std::string_view option, std::string_view text)
{
    constexpr std::size_t kTextColumn = 20;
    std::string line = "  " + std::string(option);
    // "  --obs-lat TEXT" has 16 characters and gets 4 spaces; a line already 20 long grows to 21,
    // so that option and text never touch.
    line.resize(std::max(kTextColumn, line.size() + 1), ' ');
    return line + std::string(text) + "\n";
}

// TickedSwitch names its switches by hand, so a row added to kSwitches with readByCore shows up in
// the help at once but needs a case there to be accepted.
std::string SwitchLines()
{
    std::string lines;
    for (const SwitchRow& box : kSwitches)
        if (box.readByCore)
            lines += UsageLine("--" + std::string(box.name), std::string(box.meaning) + " (the \"" +
                                                                 std::string(box.caption) + "\" box)");
    return lines;
}

std::string BoxLines()
{
    std::string lines;
    for (const BoxRow& box : kBoxes) {
        std::string text(box.meaning);
        if (!box.unit.empty())
            text += ", " + std::string(box.unit);
        lines += UsageLine("--" + std::string(box.name) + " TEXT", text + " (" + std::string(box.defaultText) + ")");
    }
    return lines;
}

} // namespace

std::string RenderUsage()
{
    // A raw piece ends at the first bracket followed by a quote, so the bracket that closes the
    // picture list has to open the next piece. Options outside the two tables are described by
    // hand here and need an edit whenever the parser's chain changes.
    return std::string(R"(Usage: globe-render [options]

Runs the globe's Start command and frame loop without a window: loads the
pictures, reads the parameters, computes the per-pixel buffers and composes
frames, turning the globe by four texel columns between frames. It prints
nothing else unless asked (--sun-at, --stats).

Pictures ()") + kBackgroundName + ", " + kDayMapName + ", " + kLightsName + ", " + kCloudsMapName + R"() are read
from the program folder; letter case in their names does not matter.

  --dir DIR         program folder with the pictures (default: this tool's folder)
  --frames N        frames to compose (default 1; with --video one whole turn);
                    a single frame without a video is drawn in one sweep,
                    without the per-pixel buffers of a run
  --out PREFIX      write the whole view image after each frame as PREFIX-0.png,
                    PREFIX-1.png, ...; without it nothing is written
  --size WxH        draw a view of W x H pixels (such as 1920x1080) on the
                    starry sky drawn for that size, or on the background
                    picture where it has that size (default: the background
                    picture's size)
  --fit             put the globe in the middle of the view, 90 % of its
                    height (of its width in a view narrower than the globe),
                    as the key Home does: sets the four boxes of the 2-D
                    window for the observer's latitude. Not with --x1, --x2,
                    --y1, --y2.
  --video FILE      write the frames as one video, 60 frames a second, by the
                    extension: .mp4 (H.264, or MPEG-4 Visual where the FFmpeg
                    libraries lack it), .webm (VP9) or .mkv (FFV1, lossless);
                    an odd width or height gets a black column or row; an
                    existing FILE is replaced. May be given with --out.
)" + SwitchLines() + R"(
The panel's boxes, as texts read like the panel reads them (defaults in brackets):
)" + BoxLines() + R"(  --sun-at MOMENT   put the sun over the point where it stands at MOMENT: now,
                    or a UTC time such as 2026-06-21T12:00:00Z (seconds may be
                    left out); prints that point first and fills the two sun
                    boxes with it, to hundredths of a degree. Not with
                    --sun-lat, --sun-lon.
  --look-at PLACE   put PLACE at the centre of the globe: LAT,LON in degrees
                    (north and east positive, e.g. 47.5,19), or "sun" for the
                    point under the sun; the observer's latitude becomes LAT
                    and the map is turned by whole texel columns until LON
                    faces the viewer, the sun's longitude with it, so the sun
                    stays over its place. Not with --obs-lat.

  --stats           when the run has ended, print how long the loads, the
                    per-pixel passes and a frame (the median) took, and the
                    memory the process held (its peak and its resident size
                    so far, and how much of that is its own rather than its
                    libraries') after the first frame and after the last; for
                    a still, the loads, the still and its PNG, and the memory
                    at the end
  --help            this text

On a terminal, a run that writes more than a few frames shows its progress on
stderr: frames done, frames per second and the time left.

An error the program would show in a box is printed on stderr, and the exit
status is then 1. A video whose run fails is removed.
)";
}
