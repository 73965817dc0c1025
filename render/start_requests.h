#pragma once

// Starts clicked while a Start command is in progress. Such a click does not
// run the command again nested inside the one in progress, where every level
// would hold its place on the stack and what it had loaded until the run
// ended: it is recorded here and the command in progress serves it. Any
// number of clicks between two event steps make one request; Stop drops it.
struct StartRequests {
    bool commandInProgress = false;
    bool pending = false;

    // Whether a request was pending; it is not any more.
    bool take()
    {
        const bool was = pending;
        pending = false;
        return was;
    }
};
