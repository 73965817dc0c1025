#pragma once

#include <string>

// The path under which a picture of the program folder is read: programDir
// (ending in '/') followed by bareName when that file exists; otherwise the
// folder's entry whose name equals bareName ignoring the case of ASCII letters
// ("VESZEM1.png" finds "VesZem1.png"; when several do, the first in byte order);
// otherwise programDir + bareName, so that the load error names the file asked for.
std::string PicturePath(const std::string& programDir, const std::string& bareName);
