#include "xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

XvfbServer::XvfbServer(int width, int height)
{
    int ends[2];
    if (pipe(ends) != 0) {
        whyNot_ = "no pipe";
        return;
    }
    const std::string fd = std::to_string(ends[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> words{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        pid_ = -1;
        whyNot_ = std::string("Xvfb cannot be run: ") + std::strerror(failed) + " (Debian's xvfb)";
        close(ends[0]);
        return;
    }
    // The server writes its display number and a newline once it takes
    // connections, in two writes: the pipe stays open until the newline, as
    // closing it earlier would end the server by SIGPIPE.
    std::string digits;
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n')
        digits += c;
    close(ends[0]);
    if (digits.empty() || c != '\n') {
        whyNot_ = "Xvfb did not start";
        return;
    }
    display_ = ":";
    display_ += digits;
}

XvfbServer::~XvfbServer()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}
