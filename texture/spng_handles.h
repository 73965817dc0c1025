#pragma once

#include "file_handle.h"

#include <spng.h>

#include <memory>

// The owner of a libspng context, for the reader and the writer alike: the
// context is freed when its owner goes.
struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;
