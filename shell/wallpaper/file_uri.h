#pragma once

#include <string>

// The file: URI of an absolute path, every byte but the unreserved ones and
// '/' written as %XX: "/home/a b/x.png" -> "file:///home/a%20b/x.png".
std::string FileUri(const std::string& absolutePath);
