#include "file_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace karvo {
namespace {

// Closes the descriptor on every way out.
class Descriptor
{
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

  private:
    int m_fd;
};

} // namespace

std::string tooLargeText(std::uint64_t size, std::uint64_t limit)
{
    return "The file is too large to open: " + std::to_string(size) + " bytes, at most " +
           std::to_string(limit) + " bytes can be read.";
}

Result<FileBytes> readWholeFile(const std::string& path, std::size_t sizeLimit, const ReadFailures& failures)
{
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return failures.open;
    struct stat info
    {
    };
    if (::fstat(file.get(), &info) != 0)
        return failures.information;
    if (!S_ISREG(info.st_mode))
        return failures.open;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > sizeLimit)
        return Failure{failures.open.title, tooLargeText(size, sizeLimit)};
    // The storage counts space set aside past the end too (a preallocated file), which can be far more than
    // the file holds: never more than the limit is taken for it.
    const std::size_t storage = std::min(
        std::max(static_cast<std::size_t>(size), static_cast<std::size_t>(info.st_blocks) * 512), sizeLimit);
    FileBytes read;
    try {
        // Room for the whole storage, so a caller can grow the bytes to it without a copy.
        read.bytes.reserve(storage);
        read.bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return failures.memory;
    }
    std::size_t done = 0;
    while (done < read.bytes.size()) {
        const ssize_t got = ::read(file.get(), read.bytes.data() + done, read.bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failures.read;
        if (got == 0)
            break; // the file shrank while it was read: keep what it holds
        done += static_cast<std::size_t>(got);
    }
    read.bytes.resize(done);
    read.storage = std::max(read.bytes.size(), storage);
    read.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return read;
}

bool pathExists(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace karvo
