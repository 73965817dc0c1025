#pragma once

// The program's name, as its windows and error boxes give it.
inline constexpr char kProgramName[] = "Globe";
