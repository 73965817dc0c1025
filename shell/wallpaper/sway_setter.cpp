/*
 * Sets each sway output's background with one swaymsg command, after checking every name and path
 * that will go into one.
 */
#include "sway_setter.h"

#include "command_run.h"
#include "globe_error.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

void RequirePlain(const std::string& text, const char* what)
{
    if (!PlainForSway(text))
        throw GlobeError(std::string("The ") + what + " \"" + text +
                         "\" holds characters sway would read as commands; it is not passed to swaymsg");
}

} // namespace

bool PlainForSway(const std::string& text)
{
    constexpr std::string_view kPlain = "/._+-@:%=";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || kPlain.find(c) != std::string_view::npos;
    });
}

void SwaySetter::set(const std::vector<ScreenPicture>& pictures)
{
    // All pictures are checked before the first command runs, so one refused name leaves every
    // screen as it was. HDMI-A-1 passes; a path with a space does not. A command that fails later
    // does leave the earlier outputs changed.
    for (const ScreenPicture& picture : pictures) {
        RequirePlain(picture.screen.name, "output name");
        RequirePlain(picture.path, "picture path");
    }
    for (const ScreenPicture& picture : pictures)
        RunCommandOrThrow({"swaymsg", "output", picture.screen.name, "bg", picture.path, "fill"});
}
