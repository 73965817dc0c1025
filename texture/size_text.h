#pragma once

#include <cstdint>
#include <string>

// A picture's or an image's size as the error messages give it: "651 x 721".
inline std::string SizeText(std::int64_t width, std::int64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}
