#pragma once

#include "failure.h"

#include <chrono>
#include <string>

namespace karvo {

// An advisory lock on a file, held by a writer for the whole of its read-modify-write, so that two
// programs changing one game or ticket file never both read the old file and one loses the other's
// changes. Every writer of the program takes it; other programs are not held back by it.
// The lock is on the file the path names (links followed) as it is when the lock is taken: a writer that
// replaces it renames a new file over it, and a writer that waited meanwhile then locks the new file.
class FileLock
{
  public:
    FileLock() = default; // holds nothing
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return m_fd >= 0; }

  private:
    friend Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds patience);
    explicit FileLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

// How long a writer waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds kLockPatience{2000};

// Takes the lock on the file at path, waiting up to `patience` while another writer holds it. A path where
// no file is yet gives a lock that holds nothing (there is nothing to read and lose). Refused with the
// "File in Use" failure naming the program and process that hold it.
Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds patience = kLockPatience);

// The words of that failure for a holder (empty when it cannot be found).
Failure fileInUseFailure(const std::string& path, const std::string& holder);

} // namespace karvo
