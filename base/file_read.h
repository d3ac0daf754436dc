#pragma once

#include "failure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace karvo {

// A file read whole, and the storage it occupies on disk (its allocated blocks, never less than its length
// and never more than the reader's size limit).
struct FileBytes
{
    std::vector<std::uint8_t> bytes;
    std::size_t storage = 0;
    std::int64_t modified = 0; // the time of the file's last change, nanoseconds since 1970
};

// What a whole-file read reports, in the words of the command that reads: the file cannot be opened (only
// regular files can: a folder, a named pipe or a device cannot either), its size cannot be found, there is
// no memory for its bytes, or reading them fails.
struct ReadFailures
{
    Failure open;
    Failure information;
    Failure memory;
    Failure read;
};

// The largest import text read (a text of every draw a game can hold is about 3 MB).
inline constexpr std::size_t kImportTextLimit = 64u << 20;

// Reads a regular file whole. The file is opened without blocking and its type checked before anything is
// read, so a pipe or a device never stalls the caller; a file larger than sizeLimit is refused before
// reading with the title of the open failure and a text naming both sizes.
Result<FileBytes> readWholeFile(const std::string& path, std::size_t sizeLimit, const ReadFailures& failures);

// Whether anything (a file, a folder, a dangling link) has this name: an optional companion file is read
// only when it exists.
bool pathExists(const std::string& path);

// The text of the refusal of a file over its limit.
std::string tooLargeText(std::uint64_t size, std::uint64_t limit);

} // namespace karvo
