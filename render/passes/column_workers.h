#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// The threads the passes over the view's columns share out among: one worker
// per processor core the process may run on, the calling thread being the
// first. The other threads start with the first task that needs them and
// then wait for the next, until the owner goes: a Start, a tilt or a zoom
// starts no thread of its own, so the program keeps one number of threads
// while the hand works the view. The program has one (its Globe's); tests
// and benchmarks make their own, of any size. A page's WebAssembly has one
// thread: there every task runs on the caller.
//
// One caller at a time; a task must not hand work to the same workers again.
class ColumnWorkers {
public:
    // One worker per core the process may run on.
    ColumnWorkers();
    // `workers` workers, at least one (the caller alone: no thread at all).
    explicit ColumnWorkers(int workers);
    ~ColumnWorkers();
    // The workers hold no state of a view, so a copy of what owns them (a
    // globe copied in a test) gets workers of its own, as many, and an owner
    // that takes another's state keeps its own.
    ColumnWorkers(const ColumnWorkers& other) : ColumnWorkers(other.count_) {}
    ColumnWorkers& operator=(const ColumnWorkers&) { return *this; }

    int count() const { return count_; }

    // Calls task(worker) at most once for each worker 0 .. min(workers,
    // count()) - 1, at once, worker 0 on the calling thread, and returns when
    // every call has returned. A worker that comes to the task only after the
    // caller's call has returned is left out (on a busy machine a thread may
    // wait long for a core): the calls share the work through what they
    // take from a common count, so whatever the caller's call leaves to the
    // others is taken by calls that have begun. The task catches whatever it
    // raises.
    template <typename Task>
    void runOnEach(int workers, Task& task)
    {
        run(workers, [](void* context, int worker) { (*static_cast<Task*>(context))(worker); }, &task);
    }

private:
    using Call = void (*)(void* context, int worker);
    struct Job {
        Call call = nullptr;
        void* context = nullptr;
        int workers = 0;
    };

    void run(int workers, Call call, void* context);
    void startThreads();
    void serve(int worker);
    // Waits for a job after `jobsSeen`; false when the workers are to stop.
    bool awaitJob(std::uint64_t jobsSeen);

    const int count_;
    std::vector<std::thread> threads_;
    // A job is posted in job_ under the lock and announced by its number; a
    // worker joins it under the lock while it is open, and counts itself off
    // callsRunning_ when its call returns.
    std::mutex mutex_;
    Job job_;
    bool jobOpen_ = false;
    std::atomic<std::uint64_t> jobNumber_{0};
    std::atomic<int> callsRunning_{0};
    // A worker that found no job for a while sleeps here.
    std::condition_variable jobPosted_;
    int sleeping_ = 0;
    bool stopping_ = false;
};
