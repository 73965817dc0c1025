// The workers the passes share: a task reaches each worker at most once,
// the caller first, the same threads serve run after run, and a failure in a
// chunk comes back to the caller.

#include "column_chunks.h"
#include "column_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The threads that served one task of `used` workers, and how often each
// worker was called. The caller's call waits until `awaited` calls have
// begun, so that none is left out for coming late.
struct Served {
    std::set<std::thread::id> threads;
    std::vector<int> calls;
};

Served ServeOnce(ColumnWorkers& workers, int used, int awaited)
{
    Served served;
    served.calls.assign(std::size_t(workers.count()), 0);
    std::mutex mutex;
    std::atomic<int> begun{0};
    auto task = [&](int worker) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            served.threads.insert(std::this_thread::get_id());
            ++served.calls[std::size_t(worker)];
        }
        ++begun;
        if (worker == 0)
            while (begun < awaited)
                std::this_thread::yield();
    };
    workers.runOnEach(used, task);
    return served;
}

TEST(ColumnWorkers, EveryWorkerOnceOnTheSameThreadsRunAfterRun)
{
    ColumnWorkers workers(4);
    ASSERT_EQ(workers.count(), 4);
    const Served first = ServeOnce(workers, 4, 4);
    EXPECT_EQ(first.calls, std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(first.threads.size(), 4u);
    EXPECT_EQ(first.threads.count(std::this_thread::get_id()), 1u);
    for (int run = 0; run < 50; ++run) {
        const Served again = ServeOnce(workers, 4, 4);
        EXPECT_EQ(again.calls, first.calls);
        EXPECT_EQ(again.threads, first.threads);
    }
}

TEST(ColumnWorkers, FewerWorkersThanThereAreAndTheCallerAlone)
{
    ColumnWorkers workers(4);
    EXPECT_EQ(ServeOnce(workers, 2, 2).calls, std::vector<int>({1, 1, 0, 0}));
    EXPECT_EQ(ServeOnce(workers, 9, 4).calls, std::vector<int>({1, 1, 1, 1}));
    const Served alone = ServeOnce(workers, 1, 1);
    EXPECT_EQ(alone.calls, std::vector<int>({1, 0, 0, 0}));
    EXPECT_EQ(alone.threads, std::set<std::thread::id>{std::this_thread::get_id()});

    ColumnWorkers callerAlone(0);
    EXPECT_EQ(callerAlone.count(), 1);
    EXPECT_EQ(ServeOnce(callerAlone, 3, 1).threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ColumnWorkers, ChunksCoverEveryColumnOnceAndAFailureComesBack)
{
    ColumnWorkers workers(3);
    for (const int columns : {0, 1, kChunkColumns, 1025}) {
        std::vector<int> visits(std::size_t(columns), 0);
        ForEachColumnChunk(workers, columns, [&](int, int first, int end) {
            for (int column = first; column < end; ++column)
                ++visits[std::size_t(column)];
        });
        EXPECT_EQ(visits, std::vector<int>(std::size_t(columns), 1)) << columns << " columns";
    }
    EXPECT_THROW(ForEachColumnChunk(workers, 1025,
                                    [](int, int first, int) {
                                        if (first == 40 * kChunkColumns)
                                            throw std::runtime_error("chunk 40");
                                    }),
                 std::runtime_error);
    // The workers serve on after a failure.
    EXPECT_EQ(ServeOnce(workers, 3, 3).calls, std::vector<int>({1, 1, 1}));
}

} // namespace
