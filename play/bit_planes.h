#pragma once

#include <array>
#include <cstddef>

namespace karvo::play {

// Counting bit-sliced: bit plane p of the counters holds bit p of every lane's count, so one addition of a
// set of lanes (one bit per lane: "this lane holds the number") counts for all lanes at once. Works on any
// word type with & and ^ (a 64-bit word, a vector of them). P planes must hold the largest count reached.
template <class Word, std::size_t P> inline void addToPlanes(std::array<Word, P>& planes, Word carry)
{
    for (std::size_t p = 0; p < P; ++p) {
        const Word next = planes[p] & carry;
        planes[p] ^= carry;
        carry = next;
    }
}

// The lanes whose count equals `value`, read from the planes.
template <class Word, std::size_t P>
inline Word lanesEqual(const std::array<Word, P>& planes, unsigned value, Word all)
{
    Word equal = all;
    for (std::size_t p = 0; p < P; ++p)
        equal &= (value >> p) & 1 ? planes[p] : ~planes[p];
    return equal;
}

} // namespace karvo::play
