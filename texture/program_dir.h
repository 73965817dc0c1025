#pragma once

#include <string>

// The folder of the program's executable, ending in exactly one '/', so that a
// picture's path is this folder followed by its bare name. Runs of '/' count as
// one: "/usr/bin/globe" gives "/usr/bin/", "/globe" gives "/", "//x//globe"
// gives "/x/", and a bare "globe" gives "./". An empty path raises GlobeError.
std::string ProgramDirOf(const std::string& executablePath);

// A folder written as the program writes every folder: ending in exactly one
// '/', runs of '/' counted as one: "pics" gives "pics/", "/x//y//" gives
// "/x/y/", and an empty text the current folder, "./".
std::string FolderPath(const std::string& folder);
