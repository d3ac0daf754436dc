#include "file_lock.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace karvo {
namespace {

constexpr std::chrono::milliseconds kRetryStep{10};

// The process holding a lock on the file, from the system's table of locks: "name (process N)".
std::string lockHolder(const struct stat& file)
{
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        if (line.find("->") != std::string::npos)
            continue; // a waiter, not a holder
        char kind[16] = {};
        long pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        std::uintmax_t inode = 0;
        if (std::sscanf(line.c_str(), "%*d: %15s %*s %*s %ld %x:%x:%" SCNuMAX, kind, &pid, &major, &minor,
                        &inode) != 5)
            continue;
        if (std::string_view(kind) != "FLOCK" || inode != file.st_ino || major != ::major(file.st_dev) ||
            minor != ::minor(file.st_dev))
            continue;
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        std::getline(comm, name);
        return (name.empty() ? std::string("a program") : name) + " (process " + std::to_string(pid) + ")";
    }
    return {};
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FileLock::FileLock(FileLock&& other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor of the open file releases its lock
}

Failure fileInUseFailure(const std::string& path, const std::string& holder)
{
    return Failure{"File in Use", path + " is being changed by " + (holder.empty() ? "another program" : holder) +
                                      ". Try again when it is done; nothing was changed."};
}

Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // O_NONBLOCK: a named pipe is never waited for (no writer replaces one anyway).
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return FileLock(); // nothing there yet, or nothing this user may read: no read to guard
        FileLock lock(fd);
        struct stat locked
        {
        };
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode))
            return FileLock();
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Another writer may have renamed a new file over the path while this one waited: then the
            // lock is on a file that is no longer the game, and the new one is locked instead.
            struct stat now
            {
            };
            if (::stat(path.c_str(), &now) == 0 && sameFile(now, locked))
                return lock;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return FileLock(); // a file system without locks: nothing more can be done
        if (std::chrono::steady_clock::now() >= deadline)
            return fileInUseFailure(path, lockHolder(locked));
        std::this_thread::sleep_for(kRetryStep);
    }
}

} // namespace karvo
