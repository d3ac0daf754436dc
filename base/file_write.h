#pragma once

#include "failure.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace karvo {

// Where a test steps into a write: once the data is on disk and before it takes the target's place, in
// place of the folder's sync after the rename (true: synced), and to take the named temporary file that
// file systems without unnamed temporary files get.
struct WriteSeams
{
    std::function<void()> beforeCommit;
    std::function<bool(int folder)> syncFolder;
    bool namedTemporary = false;
};

// Writes a whole file safely: the disk space of the data is set aside first (a full disk is found before a
// byte is written), the bytes go to a new file in the target's folder, which is synced and then renamed over
// the target; the folder is synced after the rename. A failed, interrupted or disk-full write never damages
// an existing file, and a killed one leaves nothing behind: the new file has no name until it is complete
// (where the file system cannot do that, a named temporary is used, and such leftovers of an earlier run,
// older than a minute, are removed before the next write to the folder).
// A symbolic link is followed, link by link, and its target replaced (a dangling link creates the file it
// names when that file's folder exists; a loop is refused). An existing target the user may not write, or
// one that is not a regular file, is refused. A replaced file keeps its permission bits (and its owner where
// the system allows), a new one gets 0666 less the umask. Failures carry the "BufferWrite" title and the
// texts of the system's file writing. A folder that cannot be synced after the rename is no failure: the
// new file is already in place.
Status writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           const WriteSeams& seams = {});

// The name pattern of the named temporaries: "." + the target's name + ".tmp" + digits.
bool isWriterTemporary(const std::string& fileName);

} // namespace karvo
