#pragma once

#include "pixel_image.h"

#include <string>
#include <utility>

// The pictures of the wallpaper in the state folder, two a screen:
// wallpaper-<screen>-a.png and wallpaper-<screen>-b.png, written in turn, so
// that the path a desktop is told changes at every renewal (a desktop that
// keeps pictures by their path would otherwise show the old one). Whichever
// of the two is older, or missing, is written next, so the turn goes on
// across runs of the program.
class PictureFiles {
public:
    explicit PictureFiles(std::string folder) : folder_(std::move(folder)) {}

    // Writes the screen's next picture and returns its path. Raises GlobeError
    // where it cannot be written; the screen's pictures are then as before.
    std::string write(const std::string& screenName, const Image24& picture) const;

    // The path the screen's next picture goes to.
    std::string nextPath(const std::string& screenName) const;

private:
    // The path written next, and the screen's other one.
    std::pair<std::string, std::string> nextAndOther(const std::string& screenName) const;

    std::string folder_;
};

// The screen's name as a part of a file name: letters, digits, '-' and '_'
// kept, every other byte '_'; an empty name "screen": "HDMI-1" -> "HDMI-1",
// "DP 2/a" -> "DP_2_a".
std::string FileNamePart(const std::string& screenName);

// Writes the PNG so that the path holds either the old file or the whole new
// one, never a part: into a temporary file beside it, flushed to the disk,
// then renamed over it. Raises GlobeError naming the path where any step
// fails (a full disk, a folder that cannot be written), and leaves no
// temporary file behind.
void SavePngAtomically(const std::string& path, const Image24& picture);
