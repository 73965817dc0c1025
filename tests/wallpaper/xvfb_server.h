#pragma once

#include "background_process.h"

#include <memory>
#include <string>

// An X server of its own for a test: Xvfb on a display number it picks
// itself (-displayfd), so tests beside each other never meet, ended when
// the object goes. Without Xvfb on the PATH, `display()` is empty and the
// test skips.
class XvfbServer {
public:
    XvfbServer(int width, int height);

    // ":N", or "" where no server could be started.
    const std::string& display() const { return display_; }
    const std::string& whyNot() const { return whyNot_; }

private:
    std::unique_ptr<BackgroundProcess> server_;
    std::string display_;
    std::string whyNot_;
};
