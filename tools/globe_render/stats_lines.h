#pragma once

#include "process_memory.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The lines --stats prints, for a run of frames and for a still alike.

// "  12.345 ms": milliseconds with three decimals in ten places.
std::string Milliseconds(std::chrono::duration<double, std::milli> time);

// "memory: peak N kB, resident M kB (K kB its own) after WHEN", or
// "memory: not known after WHEN" where the system does not tell.
std::string MemoryLine(const std::optional<ProcessMemory>& memory, std::string_view when);
