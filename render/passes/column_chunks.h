#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "joining_thread.h"

// A pass over the columns 0 .. columns - 1 of the view, cut into chunks of
// kChunkColumns columns that one worker per processor core takes one after
// the other, each the next chunk nobody has taken yet. A worker whose chunks
// cross little of the globe takes more of them, so the cores end together
// whatever the view shows. The rows of one column lie next to each other in
// the buffers, so a chunk reads and writes whole stretches of memory. Chunks
// never share a pixel, so a pass that writes only its own pixels gives the
// same buffers however the chunks fall to the workers. The workers end with
// the pass: nothing runs between passes.

inline constexpr int kChunkColumns = 16;

// How many workers ForEachColumnChunk uses for `columns`: one per core, at
// most one per chunk, at least one.
inline int ColumnWorkerCount(int columns)
{
    const int chunks = (std::max(columns, 0) + kChunkColumns - 1) / kChunkColumns;
    return std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(chunks, 1));
}

// Calls visit(worker, first, end) for every chunk, columns first .. end - 1,
// worker 0 on the calling thread; worker is below ColumnWorkerCount(columns),
// for whatever a worker gathers on its own. Returns when every chunk is done;
// an exception raised in a chunk ends its worker and is raised here then (the
// first worker's, when several fail).
template <typename Visit>
void ForEachColumnChunk(int columns, Visit visit)
{
    const int workers = ColumnWorkerCount(columns);
    std::atomic<int> nextChunk{0};
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(workers));
    const auto work = [&](int worker) {
        try {
            for (int first = nextChunk.fetch_add(1, std::memory_order_relaxed) * kChunkColumns; first < columns;
                 first = nextChunk.fetch_add(1, std::memory_order_relaxed) * kChunkColumns)
                visit(worker, first, std::min(first + kChunkColumns, columns));
        } catch (...) {
            failures[std::size_t(worker)] = std::current_exception();
        }
    };
    {
        std::vector<JoiningThread> others;
        for (int worker = 1; worker < workers; ++worker)
            others.emplace_back(work, worker);
        work(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
