#pragma once

#include <stdexcept>
#include <string>

// The one error type of the program's core. Its message is shown to the user
// as it stands, with a full stop appended, by the window that ran the command.
class GlobeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texts of the three arithmetic faults the program reports.
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
