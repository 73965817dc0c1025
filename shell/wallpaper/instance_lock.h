#pragma once

#include <string>

// The lock that lets one wallpaper run at a time for a user: an exclusive
// flock on a file in the state folder, held as long as the object lives and
// let go by the system when the process ends however it ends, so a crash
// leaves no stale lock.
class InstanceLock {
public:
    // Raises GlobeError where another process holds it ("globe --wallpaper is
    // already running ...") or the file cannot be made.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int fd_ = -1;
};
