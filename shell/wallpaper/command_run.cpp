/*
 * Spawns a program with its output going to a pipe, reads the pipe to its end, then collects the
 * exit status. The order matters: a child that fills the pipe blocks until someone reads, so
 * waiting first could hang both sides. RunCommandOrThrow turns a failed start or a nonzero status
 * into an exception.
 */
#include "command_run.h"

#include "globe_error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// Closes both ends it still holds when it goes.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe()
    {
        // O_CLOEXEC keeps the pipe's own descriptors out of the started program; the copies made
        // by dup2 at 1 and 2 lack the flag and stay open there.
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw GlobeError(std::string("Cannot make a pipe: ") + std::strerror(errno));
    }
    ~Pipe() { closeEnd(0), closeEnd(1); }
    void closeEnd(int end)
    {
        if (ends[end] >= 0)
            close(ends[end]);
        // The -1 keeps the destructor from closing a number that may since belong to another file.
        ends[end] = -1;
    }
};

std::string ReadAll(int fd)
{
    std::string text;
    char chunk[4096];
    for (;;) {
        // A read interrupted by a signal is tried again; another error ends the text with what
        // came so far.
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got > 0)
            text.append(chunk, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

int WaitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string FirstLine(const std::string& text)
{
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "it said nothing" : line;
}

} // namespace

CommandResult RunCommand(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The list points into the caller's strings and must end with a null pointer.
    argv.push_back(nullptr);

    Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], 2);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go before reading, or the pipe would never report its end.
    output.closeEnd(1);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0)
        return {false, -1, std::strerror(failed)};
    CommandResult result{true, 0, ReadAll(output.ends[0])};
    result.status = WaitFor(child);
    // posix_spawnp reports a missing program as exit status 127 of the child.
    if (result.status == 127 && result.output.empty())
        return {false, 127, "not found"};
    return result;
}

void RunCommandOrThrow(const std::vector<std::string>& arguments)
{
    const CommandResult result = RunCommand(arguments);
    const std::string name = "\"" + arguments.front() + "\"";
    if (!result.started)
        throw GlobeError(name + " cannot be run: " + result.output);
    if (result.status != 0)
        throw GlobeError(name + " ended with status " + std::to_string(result.status) + ": " +
                         FirstLine(result.output));
}
