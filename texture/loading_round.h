#pragma once

// Loads of pictures made together, one round. Loading passes through file
// bytes and copies megabytes long; once they are freed the C library keeps
// that memory for later allocations (in the arena of every thread that
// decoded, too), and a program that loads round after round would hold ever
// more of it. When a round ends (its object is destroyed, also by an error)
// the freed memory goes back to the system.
class LoadingRound {
public:
    LoadingRound() = default;
    ~LoadingRound();
    LoadingRound(const LoadingRound&) = delete;
    LoadingRound& operator=(const LoadingRound&) = delete;
};
