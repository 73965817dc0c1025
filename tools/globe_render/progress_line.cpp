/*
 * Formats a run's progress and keeps it on one terminal line. A ProgressLine decides once, when it
 * is made, whether it shows anything; frameDone then rewrites the line in place, and end moves
 * past it if something was printed.
 */
#include "progress_line.h"

#include "fixed_text.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

// A run of a few frames is over before a person could read a line about it.
constexpr int kFewFrames = 10;
constexpr std::chrono::milliseconds kUpdateEvery{250};

// "0:07", "12:34", "1:02:03".
std::string Duration(long long seconds)
{
    char text[32];
    // 3723 seconds split into 1, 2 and 3, which reads "1:02:03".
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, secs);
    return text;
}

} // namespace

std::string FormatProgress(int done, int total, double elapsedSeconds)
{
    std::string line = "frame " + std::to_string(done) + " of " + std::to_string(total);
    // Either zero would lead to a division by zero below.
    if (done <= 0 || elapsedSeconds <= 0)
        return line;
    const double framesPerSecond = done / elapsedSeconds;
    // With 120 of 512 frames done in 2 s, 392 / 60 = 6.53 is rounded up to 7.
    const auto secondsLeft = static_cast<long long>(std::ceil((total - done) / framesPerSecond));
    return line + ", " + FixedText(framesPerSecond, 1) + " frames/s, " + Duration(secondsLeft) + " left";
}

ProgressLine::ProgressLine(int total, bool writesFrames)
    : total_(total), shown_(writesFrames && total > kFewFrames && isatty(STDERR_FILENO)), start_(Clock::now())
{
}

void ProgressLine::frameDone(int done)
{
    const Clock::time_point now = Clock::now();
    if (!shown_ || (done < total_ && now - lastPrint_ < kUpdateEvery))
        return;
    const std::chrono::duration<double> elapsed = now - start_;
    // "\033[K" clears what a longer line before it left on the right.
    std::fprintf(stderr, "\r%s\033[K", FormatProgress(done, total_, elapsed.count()).c_str());
    std::fflush(stderr);
    lastPrint_ = now;
    printed_ = true;
}

void ProgressLine::end()
{
    if (printed_)
        std::fputc('\n', stderr);
    // Cleared so that the destructor adds no second line break after an explicit end().
    printed_ = false;
}
