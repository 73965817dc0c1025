#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

#include "column_workers.h"

// A pass over the columns 0 .. columns - 1 of the view, cut into chunks of
// kChunkColumns columns that the workers take one after the other, each the
// next chunk nobody has taken yet. A worker whose chunks cross little of the
// globe takes more of them, so the cores end together whatever the view
// shows. The rows of one column lie next to each other in the buffers, so a
// chunk reads and writes whole stretches of memory. Chunks never share a
// pixel, so a pass that writes only its own pixels gives the same buffers
// however the chunks fall to the workers. Nothing runs between passes.

inline constexpr int kChunkColumns = 16;

// How many workers ForEachColumnChunk uses for `columns`: all there are, at
// most one per chunk, at least one.
inline int ColumnWorkerCount(const ColumnWorkers& workers, int columns)
{
    const int chunks = (std::max(columns, 0) + kChunkColumns - 1) / kChunkColumns;
    return std::clamp(workers.count(), 1, std::max(chunks, 1));
}

// Calls visit(worker, first, end) for every chunk, columns first .. end - 1,
// worker 0 on the calling thread; worker is below ColumnWorkerCount, for
// whatever a worker gathers on its own. Returns when every chunk is done; an
// exception raised in a chunk ends its worker and is raised here then (the
// first worker's, when several fail).
template <typename Visit>
void ForEachColumnChunk(ColumnWorkers& workers, int columns, Visit visit)
{
    const int count = ColumnWorkerCount(workers, columns);
    std::atomic<int> nextChunk{0};
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    auto work = [&](int worker) {
        try {
            for (int first = nextChunk.fetch_add(1, std::memory_order_relaxed) * kChunkColumns; first < columns;
                 first = nextChunk.fetch_add(1, std::memory_order_relaxed) * kChunkColumns)
                visit(worker, first, std::min(first + kChunkColumns, columns));
        } catch (...) {
            failures[std::size_t(worker)] = std::current_exception();
        }
    };
    workers.runOnEach(count, work);
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
