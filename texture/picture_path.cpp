#include "picture_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The name in the folder that matches bareName ignoring letter case; the
// smallest in byte order when there are several, so the choice never depends on
// the order the folder lists them in.
std::optional<std::string> MatchIgnoringCase(const std::string& programDir, const std::string& bareName)
{
    std::optional<std::string> best;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (EqualIgnoringCase(name, bareName) && (!best || name < *best))
            best = std::move(name);
    }
    return best;
}

} // namespace

std::string PicturePath(const std::string& programDir, const std::string& bareName)
{
    const std::string asked = programDir + bareName;
    std::error_code ec;
    if (std::filesystem::exists(asked, ec))
        return asked;
    if (std::optional<std::string> found = MatchIgnoringCase(programDir, bareName))
        return programDir + *found;
    return asked;
}
