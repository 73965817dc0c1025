#pragma once

// The user's Start and Stop as a run sees them. A Start command lasts from
// the click that shows its background to the beat that ends its run (after
// Stop, or an error). A Start clicked while one is in progress is not a
// second command: it is recorded here and the command in progress serves it,
// so that however often Start is clicked there is one run, holding what one
// run holds. Any number of such clicks between two beats make one request.
// Stop ends the run after the frame in progress and drops a Start not yet
// served, so one Stop ends the run however many Starts were clicked.
class RunControl {
public:
    // A Start clicked. True when no command was in progress: one begins now,
    // its run still to be prepared, and lasts until endCommand(). Otherwise
    // false: the command in progress serves the click.
    [[nodiscard]] bool requestStart();
    // A Stop clicked.
    void requestStop();
    // A run takes its parameters: Stops and Starts clicked before no longer count.
    void beginRun();
    // The command's run is prepared: its buffers are computed, its frames come next.
    void runPrepared() { prepared_ = true; }
    // Whether a Start is pending; it is not any more.
    bool takePendingStart();
    // The command in progress has ended: a Start still pending is dropped.
    void endCommand();
    // StopRequested, the program's stop flag: the run ends after this frame.
    bool stopRequested() const { return stopRequested_; }
    // Whether a Start command is in progress (loading, or turning the globe).
    bool commandInProgress() const { return commandInProgress_; }
    // Whether the command in progress has prepared its run.
    bool prepared() const { return prepared_; }

private:
    bool commandInProgress_ = false;
    bool prepared_ = false;
    bool startPending_ = false;
    bool stopRequested_ = false;
};
