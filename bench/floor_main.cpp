// globe-floor: the program with the floor frame (floor_frame.h) in place of
// its own, and everything else its own: the windows, the boxes and their
// clicks, Start, the pacing, the painting of the globe's pixels. What it costs
// while the globe turns is the least the program can cost;
// scripts/cpu-while-turning.sh measures both side by side.

#include "floor_frame.h"
#include "run_program.h"

int main(int argc, char* argv[])
{
    // The boxes' switches are read as for the program's frame, and play no part.
    return RunProgram(argc, argv, [](Globe& globe, FrameSwitches) { ComposeFloorFrame(globe); });
}
