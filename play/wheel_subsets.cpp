/*
 * Builds one shared Pascal's triangle and uses it to turn a colex rank back into its subset mask,
 * the inverse of subsetRank.
 */
#include "wheel_subsets.h"

namespace karvo::play {

Binomials::Binomials()
{
    for (unsigned n = 0; n <= kMaxWheelNumbers; ++n) {
        m_table[n][0] = 1;
        for (unsigned r = 1; r <= n; ++r)
            m_table[n][r] = m_table[n - 1][r - 1] + (r <= n - 1 ? m_table[n - 1][r] : 0);
    }
}

const Binomials& binomials()
{
    // Built on the first call; the language makes this initialisation thread-safe.
    static const Binomials table;
    return table;
}

NumberMask subsetOfRank(std::uint64_t rank, unsigned size, const Binomials& c)
{
    NumberMask subset = 0;
    unsigned top = kMaxWheelNumbers;
    // Highest member first: rank 4 with size 2 takes index 3 (C(3, 2) = 3), and the remaining 1
    // takes index 1, giving mask 0b1010.
    for (unsigned position = size; position > 0; --position) {
        // The largest index whose binomial still fits what is left of the rank.
        unsigned index = position - 1;
        while (index + 1 < top && c(index + 1, position) <= rank)
            ++index;
        rank -= c(index, position);
        subset |= NumberMask{1} << index;
        top = index;
    }
    return subset;
}

} // namespace karvo::play
