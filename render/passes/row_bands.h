#pragma once

#include <algorithm>
#include "joining_thread.h"

#include <exception>
#include <thread>
#include <vector>

// A pass over the rows 0 .. rows - 1 cut into one band of rows per processor
// core, from the top, each band on a thread of its own. Bands never share a
// row, so a pass that writes only its own rows' elements gives the same
// buffers however the rows are cut.

// How many bands ForEachRowBand cuts `rows` into: one per core, at most one per row.
inline int RowBandCount(int rows)
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(rows, 1));
}

// Calls visit(band, top, bottom) for every band, band 0 on the calling thread;
// the band holds rows top .. bottom - 1. Returns when every band has ended; an
// exception raised in a band is raised here then (the uppermost band's).
template <typename Visit>
void ForEachRowBand(int rows, Visit visit)
{
    const int bands = RowBandCount(rows);
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    const auto run = [&](int band) {
        try {
            visit(band, rows * band / bands, rows * (band + 1) / bands);
        } catch (...) {
            failures[std::size_t(band)] = std::current_exception();
        }
    };
    {
        std::vector<JoiningThread> others;
        for (int band = 1; band < bands; ++band)
            others.emplace_back(run, band);
        run(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
