/*
 * Takes the lock without waiting, so a second process fails at once instead of hanging until the
 * first ends.
 */
#include "instance_lock.h"

#include "globe_error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InstanceLock::InstanceLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (fd_ < 0)
        throw GlobeError("Cannot make the lock \"" + path + "\": " + std::strerror(errno));
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, since close may overwrite errno.
    const int error = errno;
    close(fd_);
    if (error == EWOULDBLOCK)
        throw GlobeError("globe --wallpaper is already running (it holds \"" + path + "\")");
    throw GlobeError("Cannot take the lock \"" + path + "\": " + std::strerror(error));
}

// Closing the descriptor lets the lock go; the file stays.
InstanceLock::~InstanceLock() { close(fd_); }
