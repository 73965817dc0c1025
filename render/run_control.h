#pragma once

#include <optional>

// The user's Start and Stop as a run sees them. A Start clicked while a Start
// command is in progress is not run nested inside it, where every level would
// hold its place on the stack and what it had loaded until the run ended: it
// is recorded here and the command in progress serves it. Any number of such
// clicks between two event steps make one request. Stop ends the run after
// the frame in progress and drops a Start not yet served, so one Stop ends
// the run however many Starts were clicked.
class RunControl {
public:
    // Marks a Start command in progress for as long as it lives; when it ends
    // (also by an error) a Start still pending is dropped.
    class CommandInProgress {
    public:
        explicit CommandInProgress(RunControl& control);
        ~CommandInProgress();
        CommandInProgress(const CommandInProgress&) = delete;
        CommandInProgress& operator=(const CommandInProgress&) = delete;

    private:
        RunControl& control_;
    };

    // A Start clicked. With no command in progress, the mark under which the
    // caller runs the command now; otherwise nothing, and the command in
    // progress serves the click.
    [[nodiscard]] std::optional<CommandInProgress> requestStart();
    // A Stop clicked.
    void requestStop();
    // A run takes its parameters: Stops and Starts clicked before no longer count.
    void beginRun();
    // Whether a Start is pending; it is not any more.
    bool takePendingStart();
    // StopRequested, the program's stop flag: the frame loop ends after this frame.
    bool stopRequested() const { return stopRequested_; }
    // Whether a Start command runs now (loading, or turning the globe).
    bool commandInProgress() const { return commandInProgress_; }

private:
    bool commandInProgress_ = false;
    bool startPending_ = false;
    bool stopRequested_ = false;
};
