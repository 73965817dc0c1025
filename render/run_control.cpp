/*
 * Records Start and Stop clicks as flags, which the command in progress reads and clears.
 */
#include "run_control.h"

#include <utility>

bool RunControl::requestStart()
{
    if (commandInProgress_) {
        startPending_ = true;
        return false;
    }
    commandInProgress_ = true;
    prepared_ = false;
    return true;
}

void RunControl::requestStop()
{
    // Stays set through endCommand() until beginRun(), even if a later Start sets startPending_
    // again.
    stopRequested_ = true;
    startPending_ = false;
}

void RunControl::beginRun()
{
    stopRequested_ = false;
    startPending_ = false;
}

bool RunControl::takePendingStart() { return std::exchange(startPending_, false); }

void RunControl::endCommand()
{
    commandInProgress_ = false;
    prepared_ = false;
    startPending_ = false;
}
