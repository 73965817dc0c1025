#include "executable_folder.h"

#include "globe_error.h"

#include <filesystem>
#include <system_error>

std::string ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw GlobeError("Cannot find the program's own folder: " + error.message());
    std::string folder = executable.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
