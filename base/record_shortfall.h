#pragma once

#include <cstddef>

namespace karvo {

// A file whose header claims more records than the file holds (a cut download, a damaged copy). It loads
// with the whole records it holds; the caller tells the user how many are missing.
struct RecordShortfall
{
    std::size_t claimed = 0;
    std::size_t held = 0;
    bool isShort() const { return held < claimed; }
};

} // namespace karvo
