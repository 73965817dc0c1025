#pragma once

// The program's name, as its windows and error boxes give it.
inline constexpr char kProgramName[] = "Globe";
// The program's version, the one its package carries (the project's version
// in CMakeLists.txt).
inline constexpr char kProgramVersion[] = GLOBE_VERSION;
