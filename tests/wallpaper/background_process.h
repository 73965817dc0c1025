#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A program a test leaves running beside it (an X server, a compositor, a
// wallpaper that keeps running), found on the PATH, its standard error
// dropped, ended (SIGTERM, then waited for) when the object goes.
class BackgroundProcess {
public:
    explicit BackgroundProcess(std::vector<std::string> words);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Why it did not start, where it did not.
    const std::string& whyNot() const { return whyNot_; }

private:
    pid_t pid_ = -1;
    std::string whyNot_;
};
