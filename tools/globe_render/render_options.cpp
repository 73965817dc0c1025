#include "render_options.h"

#include "globe_error.h"
#include "picture_names.h"
#include "program_dir.h"
#include "texel_column.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

namespace {

// The edit box each parameter option fills.
std::string* ParameterText(RenderOptions& options, std::string_view name)
{
    ParameterTexts& t = options.texts;
    const std::map<std::string_view, std::string*> boxes{
        {"--obs-lat", &t.ObsLatit}, {"--obs-dist", &t.ObsDist}, {"--sun-lat", &t.SunLatit},
        {"--sun-lon", &t.SunLongit}, {"--x1", &t.X1},           {"--x2", &t.X2},
        {"--y1", &t.Y1},            {"--y2", &t.Y2},
    };
    const auto box = boxes.find(name);
    return box == boxes.end() ? nullptr : box->second;
}

bool* Switch(RenderOptions& options, std::string_view name)
{
    if (name == "--sun")
        return &options.sun;
    if (name == "--lights")
        return &options.lights;
    if (name == "--clouds")
        return &options.clouds;
    if (name == "--stats")
        return &options.stats;
    if (name == "--help" || name == "-h")
        return &options.help;
    return nullptr;
}

int FrameCount(const std::string& text)
{
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1)
        throw GlobeError("--frames needs a whole number of at least 1, not \"" + text + "\"");
    return count;
}

// Takes an option's value, written as the next argument or after '='.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    bool done() const { return next_ >= argc_; }
    std::string_view name()
    {
        std::string_view argument = argv_[next_++];
        inlineValue_.reset();
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            inlineValue_ = std::string(argument.substr(equals + 1));
            argument = argument.substr(0, equals);
        }
        return argument;
    }
    bool hasInlineValue() const { return inlineValue_.has_value(); }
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
    ArgumentReader arguments(argc, argv);
    while (!arguments.done()) {
        const std::string_view name = arguments.name();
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
        else
            throw GlobeError("Unknown option \"" + std::string(name) + "\" (see --help)");
        sunBoxGiven = sunBoxGiven || name == "--sun-lat" || name == "--sun-lon";
    }
    if (sunBoxGiven && !options.sunAt.empty())
        throw GlobeError("--sun-at places the sun itself: give it without --sun-lat and --sun-lon");
    return options;
}

int FramesToRun(const RenderOptions& options, int dayMapWidth)
{
    constexpr int kColumnsPerFrame = int(kTurnColumns);
    if (options.frames)
        return *options.frames;
    if (options.videoPath.empty())
        return 1;
    return std::max(1, (ColumnPeriod(dayMapWidth) + kColumnsPerFrame - 1) / kColumnsPerFrame);
}

std::string RenderUsage()
{
    const ParameterTexts box; // the boxes' defaults
    return std::string(R"(Usage: globe-render [options]

Runs the globe's Start command and frame loop without a window: loads the
pictures, reads the parameters, computes the per-pixel buffers and composes
frames, turning the globe by four texel columns between frames. It prints
nothing else unless asked (--sun-at, --stats).

Pictures ()") + kBackgroundName + ", " + kDayMapName + ", " + kLightsName + ", " + kCloudsMapName + R"() are read
from the program folder; letter case in their names does not matter.

  --dir DIR         program folder with the pictures (default: this tool's folder)
  --frames N        frames to compose (default 1; with --video one whole turn)
  --out PREFIX      write the whole view image after each frame as PREFIX-0.png,
                    PREFIX-1.png, ...; without it nothing is written
  --video FILE      write the frames as one video, 60 frames a second, by the
                    extension: .mp4 (H.264, or MPEG-4 Visual where the FFmpeg
                    libraries lack it), .webm (VP9) or .mkv (FFV1, lossless);
                    an odd width or height gets a black column or row; an
                    existing FILE is replaced. May be given with --out.
  --sun             shade by the sun (the "Sun" box)
  --lights          night lights on the dark side, with --sun (the "night light" box)
  --clouds          sample )" + kCloudsMapName + R"( (the "Clouds" box, ticked at the Start)

The panel's boxes, as texts read like the panel reads them (defaults in brackets):
  --obs-lat TEXT    observer latitude, degrees ()" + box.ObsLatit + R"()
  --obs-dist TEXT   observer distance, globe radii ()" + box.ObsDist + R"()
  --sun-lat TEXT    sun latitude, degrees ()" + box.SunLatit + R"()
  --sun-lon TEXT    sun longitude, degrees ()" + box.SunLongit + R"()
  --sun-at MOMENT   put the sun over the point where it stands at MOMENT: now,
                    or a UTC time such as 2026-06-21T12:00:00Z (seconds may be
                    left out); prints that point first and fills the two sun
                    boxes with it, to hundredths of a degree. Not with
                    --sun-lat, --sun-lon.
  --x1 TEXT         left edge of the 2-D window ()" + box.X1 + R"()
  --x2 TEXT         right edge ()" + box.X2 + R"()
  --y1 TEXT         bottom edge ()" + box.Y1 + R"()
  --y2 TEXT         top edge ()" + box.Y2 + R"()

  --stats           when the run has ended, print how long the loads, the
                    per-pixel passes and a frame (the median) took, and the
                    memory the process held (its peak and its resident size
                    so far) after the first frame and after the last
  --help            this text

On a terminal, a run that writes more than a few frames shows its progress on
stderr: frames done, frames per second and the time left.

An error the program would show in a box is printed on stderr, and the exit
status is then 1. A video whose run fails is removed.
)";
}
