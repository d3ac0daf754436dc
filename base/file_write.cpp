#include "file_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace karvo {
namespace {

Failure writeFailure(const char* text)
{
    return Failure{"BufferWrite", text};
}

Failure cannotOpen()
{
    return writeFailure("Cannot open output file");
}
Failure cannotSize()
{
    return writeFailure("DosSetFileSize, Failed. Change file name and retry");
}
Failure cannotWrite()
{
    return writeFailure("Cannot write to file.");
}

// The file that is really replaced: the target of a symbolic link, else the path itself.
std::string resolvedTarget(const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A fresh temporary file beside the target; -1 when none could be created.
int createTemporary(const std::string& target, std::string& temporaryPath)
{
    std::random_device entropy;
    const std::string folder = folderOf(target);
    const std::string base =
        target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = folder + "/." + base + ".tmp" + std::to_string(entropy() % 1000000u);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Sets aside the disk space of the whole file, so that a full disk is found before any byte is written.
// File systems that cannot set space aside get the file's length alone.
bool reserveSpace(int fd, std::size_t length)
{
    if (length == 0)
        return true;
    const int result = ::posix_fallocate(fd, 0, static_cast<off_t>(length));
    if (result == 0)
        return true;
    if (result != EOPNOTSUPP && result != EINVAL)
        return false;
    return ::ftruncate(fd, static_cast<off_t>(length)) == 0;
}

// The rename is already done when the folder is synced: a folder that cannot be synced (some file systems
// refuse) leaves the new file in place, so this is best effort and its outcome changes nothing.
void syncFolder(const std::string& folder, const WriteSeams& seams)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (seams.syncFolder)
        seams.syncFolder(fd);
    else
        ::fsync(fd);
    ::close(fd);
}

} // namespace

Status writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           const WriteSeams& seams)
{
    if (path.empty())
        return cannotOpen();
    const std::string target = resolvedTarget(path);
    struct stat existing
    {
    };
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return cannotOpen();

    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return cannotOpen();
    auto abandon = [&](Failure failure) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Status(std::move(failure));
    };
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon(cannotOpen());
    if (!reserveSpace(fd, bytes.size()))
        return abandon(cannotSize());
    // The data must be on the disk before the rename makes it the file.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return abandon(cannotWrite());
    if (seams.beforeCommit)
        seams.beforeCommit();
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return cannotWrite();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return cannotWrite();
    }
    syncFolder(folderOf(target), seams);
    return {};
}

} // namespace karvo
