#include "video_sink.h"

#include "executable_folder.h"
#include "globe_error.h"

#include <dlfcn.h>

namespace {

constexpr char kModuleName[] = "globe-render-video.so";

// The module stays loaded until the process ends: the writers it made run
// its code until then.
OpenVideoEntry LoadEntry()
{
    const std::string path = ExecutableFolder() + kModuleName;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw GlobeError("Cannot write a video: the video module \"" + path + "\" cannot be loaded (" + dlerror() + ")");
    void* entry = dlsym(module, kOpenVideoEntry);
    if (!entry)
        throw GlobeError("Cannot write a video: \"" + path + "\" is not globe-render's video module");
    return reinterpret_cast<OpenVideoEntry>(entry);
}

} // namespace

std::unique_ptr<VideoSink> OpenVideo(const std::string& path)
{
    static const OpenVideoEntry open = LoadEntry();
    return std::unique_ptr<VideoSink>(open(path));
}
