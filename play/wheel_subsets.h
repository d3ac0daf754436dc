#pragma once

// Subsets of a wheel's numbers as bit masks. The numbers of a wheel are indexed 0 ... v - 1 (v <= 64); a
// ticket or a drawn combination is the mask of its indexes. Subsets of one size are numbered in colex order
// (the combinatorial number system), so that counts per subset live in a plain array.

#include <array>
#include <bit>
#include <cstdint>

namespace karvo::play {

using NumberMask = std::uint64_t;
inline constexpr unsigned kMaxWheelNumbers = 64;

// Binomial coefficients C(n, r) for n, r <= 64 (C(64, 32) still fits 64 bits).
class Binomials
{
  public:
    Binomials();
    std::uint64_t operator()(unsigned n, unsigned r) const { return r > n ? 0 : m_table[n][r]; }

  private:
    std::array<std::array<std::uint64_t, kMaxWheelNumbers + 1>, kMaxWheelNumbers + 1> m_table{};
};
const Binomials& binomials();

// The colex rank of a subset among the subsets of its size: sum of C(index, position) over its members in
// ascending order, positions counted from 1.
inline std::uint64_t subsetRank(NumberMask subset, const Binomials& c)
{
    std::uint64_t rank = 0;
    unsigned position = 1;
    while (subset != 0) {
        rank += c(static_cast<unsigned>(std::countr_zero(subset)), position++);
        subset &= subset - 1;
    }
    return rank;
}

// The subset of `size` members with that colex rank.
NumberMask subsetOfRank(std::uint64_t rank, unsigned size, const Binomials& c);

inline NumberMask allNumbers(unsigned v)
{
    return v >= 64 ? ~NumberMask{0} : (NumberMask{1} << v) - 1;
}

// Calls visit(subset) for every subset of `from` with exactly `size` members, in lexicographic order of
// their member indexes. visit returns false to stop early; forEachSubset then returns false too.
template <class Visit> bool forEachSubset(NumberMask from, unsigned size, Visit&& visit)
{
    if (size == 0)
        return visit(NumberMask{0});
    std::array<NumberMask, kMaxWheelNumbers> bits;
    unsigned n = 0;
    for (NumberMask rest = from; rest != 0; rest &= rest - 1)
        bits[n++] = rest & (~rest + 1);
    if (size > n)
        return true;
    std::array<unsigned, kMaxWheelNumbers> pick;
    for (unsigned i = 0; i < size; ++i)
        pick[i] = i;
    for (;;) {
        NumberMask subset = 0;
        for (unsigned i = 0; i < size; ++i)
            subset |= bits[pick[i]];
        if (!visit(subset))
            return false;
        unsigned i = size;
        while (i > 0 && pick[i - 1] == n - size + i - 1)
            --i;
        if (i == 0)
            return true;
        ++pick[i - 1];
        for (unsigned j = i; j < size; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

} // namespace karvo::play
