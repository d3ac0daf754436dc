#pragma once

#include "failure.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace karvo {

// Where a test steps into a write: once the data is on disk and before it takes the target's place, and in
// place of the folder's sync after the rename (true: synced).
struct WriteSeams
{
    std::function<void()> beforeCommit;
    std::function<bool(int folder)> syncFolder;
};

// Writes a whole file safely: the disk space of the data is set aside first (a full disk is found before a
// byte is written), the bytes go to a new file in the target's folder, which is synced and then renamed over
// the target; the folder is synced after the rename. A failed, interrupted or disk-full write never damages
// an existing file. A symbolic link is followed (its target is replaced); a replaced file keeps its
// permission bits, a new one gets 0666 less the umask. Failures carry the "BufferWrite" title and the texts
// of the system's file writing. A folder that cannot be synced after the rename is no failure: the new file
// is already in place.
Status writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           const WriteSeams& seams = {});

} // namespace karvo
