#pragma once

#include <string>

// How the message of a picture that cannot be loaded begins; the reason follows.
inline std::string LoadErrorPrefix(const std::string& path)
{
    return "Cannot load picture \"" + path + "\": ";
}
