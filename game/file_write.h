#pragma once

#include "failure.h"

#include <cstdint>
#include <span>
#include <string>

namespace karvo {

// Writes a whole file safely: the bytes go to a new file in the target's folder, which is synced and then
// renamed over the target; the folder is synced after the rename. A failed, interrupted or disk-full write
// never damages an existing file. A symbolic link is followed (its target is replaced); a replaced file
// keeps its permission bits, a new one gets 0666 less the umask. Failures carry the "BufferWrite" title
// and the texts of the system's file writing.
Status writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace karvo
