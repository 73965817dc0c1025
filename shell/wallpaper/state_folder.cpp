/*
 * Works out the user's state and configuration folders from the session's variables, and makes a
 * folder ready for writing. Both lookups share one fallback rule and return a path ending in '/',
 * so callers can append a name directly.
 */
#include "state_folder.h"

#include "globe_error.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// An XDG variable's folder, or the one under HOME it falls back to.
std::string BaseFolder(const std::string& variable, const SessionEnvironment& session, const char* underHome)
{
    // A relative value counts as unset. With HOME=/home/me the configuration then lands in
    // /home/me/.config/.
    if (!variable.empty() && variable.front() == '/')
        return variable;
    if (session.home.empty() || session.home.front() != '/')
        throw GlobeError("Neither an absolute XDG folder nor HOME says where the user's files are");
    return session.home + "/" + underHome;
}

// The folder must not be empty, as back() needs a character; BaseFolder returns or throws, never
// "".
std::string WithSlash(std::string folder) { return folder.back() == '/' ? folder : folder + "/"; }

} // namespace

std::string WallpaperStateFolder(const SessionEnvironment& session)
{
    return WithSlash(BaseFolder(session.stateHome, session, ".local/state")) + "globe/";
}

std::string ConfigFolder(const SessionEnvironment& session)
{
    return WithSlash(BaseFolder(session.configHome, session, ".config"));
}

void MakeWritableFolder(const std::string& folder)
{
    std::error_code error;
    // True only when something was made, so a folder that was already there keeps its mode.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        throw GlobeError("Cannot make the folder \"" + folder + "\": " + error.message());
    // Making a file in a folder takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw GlobeError("Cannot write into the folder \"" + folder + "\": " + std::strerror(errno));
}
