#include "column_workers.h"

#include <algorithm>
#include <chrono>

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

// The jobs of one view come close together (a tilt hands out the passes and
// then the compose list's build, a few of them within a millisecond or two),
// and waking a thread that sleeps costs a system call and, on a virtual
// machine, a good part of that millisecond. So a worker that has done its part
// looks for the next job for a while before it sleeps, and the caller looks
// for the end of its job without sleeping: the parts it waits for are short.
constexpr auto kLookBeforeSleeping = std::chrono::microseconds(300);

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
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
        jobOpen_ = true;
        jobNumber_.fetch_add(1, std::memory_order_release);
        if (sleeping_ > 0)
            jobPosted_.notify_all();
    }
    call(context, 0);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobOpen_ = false;
    }
    while (callsRunning_.load(std::memory_order_acquire) != 0)
        std::this_thread::yield();
}

bool ColumnWorkers::awaitJob(std::uint64_t jobsSeen)
{
    const auto sleepAt = std::chrono::steady_clock::now() + kLookBeforeSleeping;
    for (int looks = 1; jobNumber_.load(std::memory_order_acquire) == jobsSeen; ++looks) {
        Pause();
        if (looks % 64 == 0 && std::chrono::steady_clock::now() >= sleepAt)
            break;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    ++sleeping_;
    jobPosted_.wait(lock, [&] { return stopping_ || jobNumber_.load(std::memory_order_acquire) != jobsSeen; });
    --sleeping_;
    return !stopping_;
}

void ColumnWorkers::serve(int worker)
{
    std::uint64_t jobsSeen = 0;
    while (awaitJob(jobsSeen)) {
        Job job;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            jobsSeen = jobNumber_.load(std::memory_order_acquire);
            if (!jobOpen_ || worker >= job_.workers)
                continue;
            job = job_;
            callsRunning_.fetch_add(1, std::memory_order_relaxed);
        }
        job.call(job.context, worker);
        callsRunning_.fetch_sub(1, std::memory_order_release);
    }
}
