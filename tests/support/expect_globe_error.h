#pragma once

#include "globe_error.h"

#include <gtest/gtest.h>

#include <string>

// Runs action and expects it to raise GlobeError with exactly this message.
template <typename Action>
void ExpectGlobeError(Action action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "expected GlobeError \"" << message << "\"";
    } catch (const GlobeError& error) {
        EXPECT_EQ(error.what(), message);
    }
}
