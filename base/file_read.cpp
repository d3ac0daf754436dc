#include "file_read.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <sys/stat.h>

namespace karvo {

Result<FileBytes> readWholeFile(const std::string& path, const ReadFailures& failures)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failures.open;
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return failures.information;
    if (S_ISDIR(info.st_mode))
        return failures.open;
    FileBytes file;
    try {
        // Room for the whole storage, so a caller can grow the bytes to it without a copy.
        file.bytes.reserve(
            std::max(static_cast<std::size_t>(info.st_size), static_cast<std::size_t>(info.st_blocks) * 512));
        file.bytes.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return failures.memory;
    }
    if (!in.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size())))
        return failures.read;
    file.storage = std::max(file.bytes.size(), static_cast<std::size_t>(info.st_blocks) * 512);
    return file;
}

} // namespace karvo
