#include "file_identity.h"

#include "file_read.h"

#include <cerrno>
#include <sys/stat.h>

namespace karvo {
namespace {

// FNV-1a, 64 bits: enough to tell one version of a file from another, and fast on a few megabytes.
std::uint64_t hashOf(std::span<const std::uint8_t> bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::int64_t modifiedOf(const struct stat& info)
{
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

} // namespace

bool sameFile(const std::string& first, const std::string& second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

FileStamp stampOf(std::span<const std::uint8_t> bytes, std::int64_t modified)
{
    return FileStamp{true, bytes.size(), modified, hashOf(bytes)};
}

std::int64_t modifiedTime(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? modifiedOf(info) : 0;
}

bool stillAsRead(const std::string& path, const FileStamp& stamp)
{
    if (!stamp.read)
        return true;
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    if (static_cast<std::uint64_t>(info.st_size) != stamp.size)
        return false;
    if (modifiedOf(info) == stamp.modified)
        return true;
    const Failure unread{"", ""};
    const auto now = readWholeFile(path, static_cast<std::size_t>(stamp.size), {unread, unread, unread, unread});
    return now && hashOf(now.value().bytes) == stamp.hash && now.value().bytes.size() == stamp.size;
}

} // namespace karvo
