/*
 * Follows Linux's /proc/self/exe link to the executable's path, whatever the current folder, and
 * lets ProgramDirOf cut off the name.
 */
#include "executable_folder.h"

#include "globe_error.h"
#include "program_dir.h"

#include <filesystem>
#include <system_error>

std::string ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw GlobeError("Cannot find the program's own folder: " + error.message());
    return ProgramDirOf(executable.string());
}
