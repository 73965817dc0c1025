#include "picture_files.h"

#include "globe_error.h"
#include "save_png.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Flushes what was written under the path to the disk.
void SyncToDisk(const std::string& path, int flags)
{
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0)
        close(fd);
    if (!synced)
        throw GlobeError("Cannot write \"" + path + "\": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// The newer of the two, by the time each was last written; a missing one is older than any.
bool Newer(const std::string& path, const std::string& than)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    const auto otherTime = std::filesystem::last_write_time(than, error);
    return error || time > otherTime;
}

} // namespace

std::string FileNamePart(const std::string& screenName)
{
    if (screenName.empty())
        return "screen";
    std::string part = screenName;
    for (char& c : part)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_')
            c = '_';
    return part;
}

std::pair<std::string, std::string> PictureFiles::nextAndOther(const std::string& screenName) const
{
    const std::string stem = folder_ + "wallpaper-" + FileNamePart(screenName);
    std::string a = stem + "-a.png", b = stem + "-b.png";
    return Newer(a, b) ? std::pair(b, a) : std::pair(a, b);
}

std::string PictureFiles::nextPath(const std::string& screenName) const { return nextAndOther(screenName).first; }

// The file system stamps a file with a clock of a few milliseconds: two
// pictures written within one tick are told apart by moving the new one's
// time on past the other's.
std::string PictureFiles::write(const std::string& screenName, const Image24& picture) const
{
    const auto [path, other] = nextAndOther(screenName);
    SavePngAtomically(path, picture);
    std::error_code error;
    if (!Newer(path, other)) {
        const auto otherTime = std::filesystem::last_write_time(other, error);
        std::filesystem::last_write_time(path, otherTime + std::chrono::microseconds(1), error);
    }
    return path;
}

void SavePngAtomically(const std::string& path, const Image24& picture)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw GlobeError("Cannot write \"" + path + "\": " + std::strerror(errno));
    close(fd);
    try {
        SavePng(temporary, picture);
        SyncToDisk(temporary, O_RDONLY);
        if (std::rename(temporary.c_str(), path.c_str()) != 0)
            throw GlobeError("Cannot write \"" + path + "\": " + std::strerror(errno));
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder.
    SyncToDisk(FolderOf(path), O_RDONLY | O_DIRECTORY);
}
