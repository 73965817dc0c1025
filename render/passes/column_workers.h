#pragma once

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

    // Calls task(worker) once for every worker 0 .. min(workers, count()) - 1,
    // all at once, worker 0 on the calling thread, and returns when every call
    // has returned. The task catches whatever it raises.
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

    const int count_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable jobPosted_;
    std::condition_variable jobDone_;
    Job job_;
    std::uint64_t jobNumber_ = 0;
    int callsRunning_ = 0;
    bool stopping_ = false;
};
