#pragma once

#include <spng.h>

#include <cstdio>
#include <memory>

// Owners of a libspng context and of an open file, for the reader and the
// writer alike: each is released when its owner goes.
struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;
using FileHandle = std::unique_ptr<std::FILE, FileClose>;
