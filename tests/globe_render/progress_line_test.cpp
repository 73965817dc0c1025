/*
 * Tests the progress line twice over: its text, from fixed counts and times, and its appearance in
 * real runs of the tool. For the latter, RunOnTerminal gives the tool a pseudo-terminal and
 * collects what it prints there, while RunTool captures the error output without one. The run
 * lengths of 12 and 10 frames lie on either side of what counts as long.
 */
#include "picture_folder.h"
#include "progress_line.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ProgressLine, TellsFramesDoneTheirRateAndTheTimeLeft)
{
    const struct {
        int done, total;
        double seconds;
        const char* line;
    } cases[] = {
        {120, 512, 2.0, "frame 120 of 512, 60.0 frames/s, 0:07 left"}, // 392 / 60 = 6.53 s, rounded up
        {1, 512, 0.04, "frame 1 of 512, 25.0 frames/s, 0:21 left"},
        {512, 512, 9.0, "frame 512 of 512, 56.9 frames/s, 0:00 left"},
        {10, 100'000, 1.0, "frame 10 of 100000, 10.0 frames/s, 2:46:39 left"}, // 9999 s
        {30, 100, 1.0, "frame 30 of 100, 30.0 frames/s, 0:03 left"},            // 2.33 s
        {60, 3700, 1.0, "frame 60 of 3700, 60.0 frames/s, 1:01 left"},
        {0, 512, 0.5, "frame 0 of 512"},
        {5, 512, 0.0, "frame 5 of 512"},
    };
    // Time left is the remaining frames over the rate, rounded up: 511 / 25 = 20.44 s gives 0:21.
    // With no frames done or no time passed there is no rate, and the line ends after the count.
    for (const auto& c : cases)
        EXPECT_EQ(FormatProgress(c.done, c.total, c.seconds), c.line) << c.done << " " << c.total << " " << c.seconds;
}

// Runs globe-render with its stderr on a new terminal, its stdout thrown
// away, and returns what the terminal got.
std::string RunOnTerminal(const std::string& arguments)
{
    const std::string command = std::string(GLOBE_RENDER_PATH) + " " + arguments + " >/dev/null";
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit keeps the forked copy from running on into the test
        // program's own code and exit handlers.
        _exit(127);
    }
    if (child < 0)
        return "no terminal";
    std::string shown;
    char buffer[4096];
    // On Linux the read fails with EIO, rather than returning 0, once the child's side is closed;
    // either ends the loop.
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, std::size_t(n));
    int status = 0;
    // Waiting comes after reading, as a child facing a full terminal buffer would block and never
    // exit.
    waitpid(child, &status, 0);
    close(terminal);
    return shown;
}

TEST(ProgressLine, ALongRunShowsItOnATerminalAndNowhereElse)
{
    PictureFolder pictures;
    const std::string arguments = "--dir " + pictures.dir() + " --frames 12 --out " + pictures.path("frame");
    const std::string shown = RunOnTerminal(arguments);
    EXPECT_NE(shown.find("\rframe 12 of 12, "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" left\033[K\r\n"), std::string::npos) << shown; // the terminal turns "\n" into "\r\n"

    const ToolRun piped = RunTool(pictures, arguments);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(RunOnTerminal("--dir " + pictures.dir() + " --frames 10 --out " + pictures.path("frame")), "")
        << "ten frames are a short run";
}

} // namespace
