#include "run_control.h"

#include <utility>

RunControl::CommandInProgress::CommandInProgress(RunControl& control) : control_(control)
{
    control_.commandInProgress_ = true;
}

RunControl::CommandInProgress::~CommandInProgress()
{
    control_.commandInProgress_ = false;
    control_.startPending_ = false;
}

std::optional<RunControl::CommandInProgress> RunControl::requestStart()
{
    if (commandInProgress_) {
        startPending_ = true;
        return std::nullopt;
    }
    return std::optional<CommandInProgress>(std::in_place, *this);
}

void RunControl::requestStop()
{
    stopRequested_ = true;
    startPending_ = false;
}

void RunControl::beginRun()
{
    stopRequested_ = false;
    startPending_ = false;
}

bool RunControl::takePendingStart() { return std::exchange(startPending_, false); }
