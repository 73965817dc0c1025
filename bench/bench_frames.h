#pragma once

#include "globe.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// Pieces the frame benchmarks share, at any size of view.

// Each iteration times `step` as the running program meets it: after a beat
// of the screen (16 ms) without work, in which the processor may sleep and
// other programs take its caches, instead of right after the last one.
template <typename Step>
void EachAfterABeat(benchmark::State& state, Step step)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        state.ResumeTiming();
        step();
    }
}

// The byte offsets into the day map of every texel the globe's next frame
// reads, in the order it reads them; nothing is composed. The program's
// pictures are read straight from their bytes.
std::vector<std::uint32_t> NextFrameOffsets(Globe& globe);

// The floor's reads of one frame (the byte offsets made beforehand), folded
// into one word so that none can be left out.
void GatherFloorTexels(const Globe& globe, const std::vector<std::uint32_t>& offsets);
