#pragma once

#include <optional>

// The resident size of this process and its peak so far, in kilobytes, as
// the kernel counts them (VmRSS and VmHWM of /proc/self/status), and the part
// of the resident size that is the process's own memory rather than mapped
// files such as its libraries (RssAnon; 0 where the kernel does not tell);
// nothing where the system does not tell the first two.
struct ProcessMemory {
    long peakKb = 0;
    long residentKb = 0;
    long anonymousKb = 0;
};

std::optional<ProcessMemory> ReadProcessMemory();
