#pragma once

#include <string>
#include <vector>

// Another program run with an argument list, never through a shell: what the
// arguments hold reaches it as they are, one argument each, and cannot
// change what is run. Its standard output and error are taken together; its
// input is /dev/null.
struct CommandResult {
    bool started = false; // false: the program was not found or cannot be run
    int status = -1;      // its exit status, or 128 + the signal that ended it
    std::string output;
};

CommandResult RunCommand(const std::vector<std::string>& arguments);

// Runs it and raises GlobeError naming the command where it cannot be run or
// ends with another status than 0 (with the status and the first line it said):
//   "gsettings" ended with status 1: No such key "picture-uri-dark"
void RunCommandOrThrow(const std::vector<std::string>& arguments);
