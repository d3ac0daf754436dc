#pragma once

#include "failure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace karvo {

// A file read whole, and the storage it occupies on disk (its allocated blocks, never less than its length).
struct FileBytes
{
    std::vector<std::uint8_t> bytes;
    std::size_t storage = 0;
};

// What a whole-file read reports, in the words of the command that reads: the file cannot be opened (a
// folder cannot either), its size cannot be found, there is no memory for its bytes, or reading them fails.
struct ReadFailures
{
    Failure open;
    Failure information;
    Failure memory;
    Failure read;
};

Result<FileBytes> readWholeFile(const std::string& path, const ReadFailures& failures);

} // namespace karvo
