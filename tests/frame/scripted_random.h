#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

// Hands out the given draws in turn and counts them; a draw beyond the list
// fails the test.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> draws = {}) : draws_(std::move(draws)) {}

    double next()
    {
        if (drawn_ >= draws_.size()) {
            ADD_FAILURE() << "unexpected draw number " << drawn_;
            return 0.0;
        }
        return draws_[drawn_++];
    }
    std::size_t drawn() const { return drawn_; }

private:
    std::vector<double> draws_;
    std::size_t drawn_ = 0;
};
