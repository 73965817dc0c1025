/*
 * Picks three sizes out of the kernel's status text for this process, matching each line by its
 * key.
 */
#include "process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

// The lines read look like "VmHWM:\t  123456 kB".
std::optional<ProcessMemory> ReadProcessMemory()
{
    std::ifstream status("/proc/self/status");
    std::optional<long> peak, resident;
    long anonymous = 0;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        // Lines whose second field is no number, such as "State:", are skipped; a new stream for
        // each line keeps that failure from spreading.
        if (!(fields >> key >> kb))
            continue;
        if (key == "VmHWM:")
            peak = kb;
        else if (key == "VmRSS:")
            resident = kb;
        else if (key == "RssAnon:")
            anonymous = kb;
    }
    if (!peak || !resident)
        return std::nullopt;
    return ProcessMemory{*peak, *resident, anonymous};
}
