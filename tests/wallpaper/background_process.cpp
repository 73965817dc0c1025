/*
 * Starts a program through posix_spawnp and keeps its process id, which the destructor uses to end
 * and reap it.
 */
#include "background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

BackgroundProcess::BackgroundProcess(std::vector<std::string> words)
{
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which outlive the spawn call.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // posix_spawnp returns its error number, and -1 keeps the destructor from signalling
        // anything.
        pid_ = -1;
        whyNot_ = words.front() + " cannot be run: " + std::strerror(failed);
    }
}

BackgroundProcess::~BackgroundProcess()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
