/*
 * Formats times and memory readings at fixed widths, so that lines printed below each other align.
 */
#include "stats_lines.h"

#include "fixed_text.h"

#include <iomanip>
#include <sstream>

std::string Milliseconds(std::chrono::duration<double, std::milli> time) { return FixedText(time.count(), 3, 10) + " ms"; }

std::string MemoryLine(const std::optional<ProcessMemory>& memory, std::string_view when)
{
    std::ostringstream line;
    // setw holds for the next value only, so it is repeated; the bracketed size stays unpadded.
    if (memory)
        line << "memory: peak " << std::setw(8) << memory->peakKb << " kB, resident " << std::setw(8)
             << memory->residentKb << " kB (" << memory->anonymousKb << " kB its own) after " << when;
    else
        line << "memory: not known after " << when;
    return line.str();
}
