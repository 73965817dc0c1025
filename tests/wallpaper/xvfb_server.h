#pragma once

#include <string>
#include <sys/types.h>

// An X server of its own for a test: Xvfb on a display number it picks
// itself (-displayfd), so tests beside each other never meet, ended when
// the object goes. Without Xvfb on the PATH, `display()` is empty and the
// test skips.
class XvfbServer {
public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or "" where no server could be started.
    const std::string& display() const { return display_; }
    const std::string& whyNot() const { return whyNot_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string whyNot_;
};
