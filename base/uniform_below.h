#pragma once

#include <cstdint>
#include <random>

namespace karvo {

// A number in 0 ... bound - 1 (bound > 0) straight from the generator's output: the standard distributions
// differ between libraries, the generator does not, so a seed gives the same numbers everywhere.
inline unsigned uniformBelow(std::mt19937_64& random, unsigned bound)
{
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = 0;
    do {
        value = random();
    } while (value >= limit);
    return static_cast<unsigned>(value % bound);
}

} // namespace karvo
