#pragma once

#include "failure.h"

#include <cstdint>
#include <span>
#include <string>

namespace karvo {

// Whether two paths name one file, links followed: the same device and the same file on it (a hard link or
// another spelling of the path counts). False when either does not exist.
bool sameFile(const std::string& first, const std::string& second);

// What a reader saw of a file, so that a writer can find before it saves that another program changed the
// file since: its length, the time of its last change and a hash of its bytes. An empty stamp (nothing
// read) matches whatever is there.
struct FileStamp
{
    bool read = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since 1970
    std::uint64_t hash = 0;
};

// The stamp of bytes read from a file last changed at `modified`, or just written.
FileStamp stampOf(std::span<const std::uint8_t> bytes, std::int64_t modified);

// The time of the file's last change (nanoseconds since 1970); 0 when there is no such file.
std::int64_t modifiedTime(const std::string& path);

// Whether the file still holds what its stamp says: the same length, and the same time or, when only the
// time differs (a copy or a touch), the same bytes. A file that is gone holds nothing to lose: it matches.
// A file that cannot be read to compare does not.
bool stillAsRead(const std::string& path, const FileStamp& stamp);

} // namespace karvo
