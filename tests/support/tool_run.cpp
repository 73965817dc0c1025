/*
 * Runs the tool through the shell with its two output streams redirected into the picture folder,
 * then reads both files back beside the exit status.
 */
#include "tool_run.h"

#include "load_png.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

ToolRun RunTool(const PictureFolder& folder, const std::string& arguments)
{
    const std::string out = folder.path("tool.out");
    const std::string err = folder.path("tool.err");
    const std::string command = std::string(GLOBE_RENDER_PATH) + " " + arguments + " >" + out + " 2>" + err;
    const int result = std::system(command.c_str());
    // -1 marks a run without a normal exit; it cannot clash with a real status, which is 0 to 255.
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, FileText(out), FileText(err)};
}

Image24 Loaded(const std::string& path)
{
    Image24 image;
    LoadPng(path, image);
    return image;
}
