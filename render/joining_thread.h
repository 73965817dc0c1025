#pragma once

#include <thread>
#include <utility>

// A thread that is joined when its owner goes: std::jthread where the
// standard library has it. WebAssembly's library (libc++ 14) has not; there a
// plain thread joined on destruction serves, which is all the program asks
// of one (it never asks a thread to stop).
#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
class JoiningThread {
public:
    JoiningThread() noexcept = default;
    template <typename Task>
    explicit JoiningThread(Task&& task) : thread_(std::forward<Task>(task))
    {
    }
    template <typename Task, typename Argument>
    JoiningThread(Task&& task, Argument&& argument)
        : thread_(std::forward<Task>(task), std::forward<Argument>(argument))
    {
    }
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept
    {
        join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~JoiningThread() { join(); }

    bool joinable() const noexcept { return thread_.joinable(); }

private:
    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }

    std::thread thread_;
};
#endif
