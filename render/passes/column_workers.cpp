#include "column_workers.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// A page's WebAssembly has no thread beside its own.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsRun = false;
#else
constexpr bool kThreadsRun = true;
#endif

// The cores this process may run on: fewer than the machine has when it is
// held to some (taskset, a container's share), where more workers than cores
// would only take turns.
int CoresToRunOn()
{
    if (!kThreadsRun)
        return 1;
#if defined(__linux__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(CPU_COUNT(&cores), 1);
#endif
    return std::max(int(std::thread::hardware_concurrency()), 1);
}

} // namespace

ColumnWorkers::ColumnWorkers() : ColumnWorkers(CoresToRunOn()) {}

ColumnWorkers::ColumnWorkers(int workers) : count_(kThreadsRun ? std::max(workers, 1) : 1) {}

ColumnWorkers::~ColumnWorkers()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobPosted_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

// Started with the first task that has work for them, so that a globe that
// never computes a view (most of the tests') never has them.
void ColumnWorkers::startThreads()
{
    threads_.reserve(std::size_t(count_ - 1));
    for (int worker = 1; worker < count_; ++worker)
        threads_.emplace_back([this, worker] { serve(worker); });
}

void ColumnWorkers::run(int workers, Call call, void* context)
{
    workers = std::clamp(workers, 1, count_);
    if (workers == 1) {
        call(context, 0);
        return;
    }
    if (threads_.empty())
        startThreads();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        job_ = {call, context, workers};
        ++jobNumber_;
        callsRunning_ = workers - 1;
    }
    jobPosted_.notify_all();
    call(context, 0);
    std::unique_lock<std::mutex> lock(mutex_);
    jobDone_.wait(lock, [this] { return callsRunning_ == 0; });
}

void ColumnWorkers::serve(int worker)
{
    std::uint64_t jobsSeen = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            jobPosted_.wait(lock, [&] { return stopping_ || jobNumber_ != jobsSeen; });
            if (stopping_)
                return;
            jobsSeen = jobNumber_;
            job = job_;
        }
        if (worker >= job.workers)
            continue;
        job.call(job.context, worker);
        bool last = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            last = --callsRunning_ == 0;
        }
        if (last)
            jobDone_.notify_one();
    }
}
