#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace karvo::analysis {

// The largest count of any pair drawn together, how many pairs reach it, and how many pairs have each
// count (levels[c] pairs were drawn together c times).
struct LargestPair
{
    std::uint32_t largest = 0;
    std::uint32_t pairs = 0;
    unsigned first = 0; // the lowest pair reaching it (0-based numbers of the set)
    unsigned second = 0;
    std::vector<std::uint32_t> levels;
};

// Whether `a` is at least as extreme as `b`: the pair counts of each, largest first, compared in turn
// (a larger largest count; the same reached by more pairs; then the next count down, and so on). Breaking
// the ties of the largest count this way keeps the test's p-values from clumping on a few values.
bool atLeastAsExtreme(const LargestPair& a, const LargestPair& b);

// The largest pair of a table of pair counts, counts[i * numbers + j] for i < j.
LargestPair largestPair(std::span<const std::uint32_t> counts, unsigned numbers);

// How many of `runs` fair histories of `draws` draws, each `picks` of `numbers` without replacement, have a
// largest pair at least as extreme as `observed`. Run r draws its numbers from a generator seeded by
// (seed, r), so the answer does not depend on the threads used.
std::uint32_t fairHistoriesAtLeast(const LargestPair& observed, unsigned numbers, unsigned picks,
                                   std::uint32_t draws, std::uint32_t runs, std::uint64_t seed,
                                   unsigned threads);

// A small, fast generator (splitmix64) for the simulated draws, whose figures a seed repeats.
class FairRandom
{
  public:
    explicit FairRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 ... bound - 1 (bound >= 1), without the bias of a plain modulus.
    std::uint32_t below(std::uint32_t bound);

  private:
    std::uint64_t m_state;
};

} // namespace karvo::analysis
