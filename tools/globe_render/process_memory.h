#pragma once

#include <optional>

// The resident size of this process and its peak so far, in kilobytes, as
// the kernel counts them (VmRSS and VmHWM of /proc/self/status); nothing where
// the system does not tell.
struct ProcessMemory {
    long peakKb = 0;
    long residentKb = 0;
};

std::optional<ProcessMemory> ReadProcessMemory();
