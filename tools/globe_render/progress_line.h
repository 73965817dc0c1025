#pragma once

#include <chrono>
#include <string>

// One line about a run under way, e.g.
//   FormatProgress(120, 512, 2.0) -> "frame 120 of 512, 60.0 frames/s, 0:07 left"
// The time left is rounded up to whole seconds, so it reads 0:00 only at the
// end. Before a frame is done, or before any time has passed, only the
// count: "frame 0 of 512".
std::string FormatProgress(int done, int total, double elapsedSeconds);

// Shows FormatProgress on stderr as one line that each update rewrites, for
// a person watching a long run; when it is not shown it prints nothing.
class ProgressLine {
public:
    // Shown when stderr is a terminal and the run writes more than a few frames.
    ProgressLine(int total, bool writesFrames);
    // Ends the line, also when an error ends the run, so the error starts on a line of its own.
    ~ProgressLine() { end(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    // Rewrites the line, at most a few times a second and always at the last frame.
    void frameDone(int done);
    // Ends the line, so that what is printed next starts on its own.
    void end();

private:
    using Clock = std::chrono::steady_clock;

    int total_;
    bool shown_;
    bool printed_ = false;
    Clock::time_point start_;
    Clock::time_point lastPrint_;
};
