#pragma once

#include <cstdio>
#include <memory>

// An open C file that is closed when its owner goes.
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileClose>;
