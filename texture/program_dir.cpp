/*
 * Works on the path text alone, without looking at the disk: ProgramDirOf cuts after the last
 * slash and FolderPath settles the ending.
 */
#include "program_dir.h"

#include "globe_error.h"

namespace {

// "//x//" becomes "/x/".
std::string SqueezeSlashes(const std::string& path)
{
    std::string out;
    for (char ch : path)
        if (ch != '/' || out.empty() || out.back() != '/')
            out += ch;
    return out;
}

} // namespace

std::string ProgramDirOf(const std::string& executablePath)
{
    if (executablePath.empty())
        throw GlobeError("The program's folder is unknown: its path is empty");
    const std::string::size_type lastSlash = executablePath.rfind('/');
    if (lastSlash == std::string::npos)
        return "./";
    // The slash is kept, so "/globe" passes on "/" and not an empty text, which would become "./".
    return FolderPath(executablePath.substr(0, lastSlash + 1));
}

std::string FolderPath(const std::string& folder)
{
    if (folder.empty())
        return "./";
    return SqueezeSlashes(folder.back() == '/' ? folder : folder + '/');
}
