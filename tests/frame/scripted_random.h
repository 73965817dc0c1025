#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Hands out the given draws in turn and counts them; a draw beyond the list
// fails the test. Like FrameRandom it can also give a draw out of turn
// (ahead) and take several at once (skip).
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> draws = {}) : draws_(std::move(draws)) {}

    double next()
    {
        const double draw = ahead(0);
        skip(1);
        return draw;
    }
    double ahead(std::uint64_t count) const
    {
        if (drawn_ + count >= draws_.size()) {
            ADD_FAILURE() << "unexpected draw number " << drawn_ + count;
            return 0.0;
        }
        return draws_[drawn_ + count];
    }
    void skip(std::uint64_t count)
    {
        if (drawn_ + count > draws_.size())
            ADD_FAILURE() << "unexpected draws up to number " << drawn_ + count - 1;
        drawn_ += count;
    }
    std::size_t drawn() const { return drawn_; }

private:
    std::vector<double> draws_;
    std::size_t drawn_ = 0;
};
