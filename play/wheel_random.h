#pragma once

// The random numbers of the wheel searches: the same sequence for a seed on every platform, so that a
// search with a move budget can be repeated.

#include "wheel_subsets.h"

#include <bit>
#include <cstdint>
#include <random>

namespace karvo::play {

// The member of a non-empty set at place `index` (0: the lowest).
inline unsigned memberAt(NumberMask set, unsigned index)
{
    for (unsigned i = 0; i < index; ++i)
        set &= set - 1;
    return static_cast<unsigned>(std::countr_zero(set));
}

class WheelRandom
{
  public:
    explicit WheelRandom(std::uint64_t seed) : m_engine(seed) {}
    // 0 ... n - 1 (n > 0).
    std::uint64_t below(std::uint64_t n) { return m_engine() % n; }
    // [0, 1).
    double unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    unsigned memberOf(NumberMask set)
    {
        return memberAt(set, static_cast<unsigned>(below(static_cast<unsigned>(std::popcount(set)))));
    }

  private:
    std::mt19937_64 m_engine;
};

} // namespace karvo::play
