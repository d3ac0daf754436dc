/*
 * Estimates by simulation how often fair draws give pair counts as extreme as the observed ones.
 * Each run tallies its draws into a table of pair counts, largestOf reduces that table to a
 * LargestPair, and atLeastAsExtreme compares it with the observed one. largestPair applies the
 * same reduction to a caller's table, so both sides are measured alike. Workers keep separate
 * scratch tables, and each run stores its verdict in its own element, summed once the tasks are
 * done.
 */
#include "pair_simulation.h"

#include "base/task_pool.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace karvo::analysis {

bool atLeastAsExtreme(const LargestPair& a, const LargestPair& b)
{
    // A level missing from the shorter vector counts as 0 pairs. With levels {5, 3, 2} against {4,
    // 5, 1}, level 2 decides at once: 2 > 1, so `a` is more extreme. Full equality counts as
    // reaching `b`.
    for (std::size_t c = std::max(a.levels.size(), b.levels.size()); c-- > 0;) {
        const std::uint32_t atA = c < a.levels.size() ? a.levels[c] : 0;
        const std::uint32_t atB = c < b.levels.size() ? b.levels[c] : 0;
        if (atA != atB)
            return atA > atB;
    }
    return true;
}

namespace {

template <typename Count> void largestOf(const Count* counts, unsigned numbers, LargestPair& best)
{
    best.largest = 0;
    best.pairs = 0;
    best.levels.assign(1, 0);
    for (unsigned i = 0; i < numbers; ++i)
        for (unsigned j = i + 1; j < numbers; ++j) {
            const std::uint32_t c = counts[i * numbers + j];
            if (c >= best.levels.size())
                best.levels.resize(c + 1, 0);
            ++best.levels[c];
            // Strictly greater, so a later pair with an equal count leaves first and second at the
            // lowest pair.
            if (c > best.largest) {
                best.largest = c;
                best.pairs = 1;
                best.first = i;
                best.second = j;
            } else if (c == best.largest) {
                ++best.pairs;
            }
        }
}

} // namespace

LargestPair largestPair(std::span<const std::uint32_t> counts, unsigned numbers)
{
    LargestPair best;
    largestOf(counts.data(), numbers, best);
    return best;
}

std::uint32_t FairRandom::below(std::uint32_t bound)
{
    // Lemire's multiply-and-reject.
    std::uint64_t m = (next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    // The threshold is below `bound`, so the division is needed only here. For bound 6 it is 2^32
    // mod 6 = 4: low halves 0 to 3 are redrawn, which leaves each result equally many inputs.
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = (next() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::uint32_t fairHistoriesAtLeast(const LargestPair& observed, unsigned numbers, unsigned picks,
                                   std::uint32_t draws, std::uint32_t runs, std::uint64_t seed,
                                   unsigned threads)
{
    if (runs == 0 || numbers < 2 || picks < 2)
        return 0;
    const unsigned workers = threads == 0 ? coreCount() : threads;
    // A pair's count never exceeds the draws, at most 65,535 in a game: 16 bits keep the table in cache.
    struct Scratch
    {
        std::vector<std::uint16_t> counts;
        std::vector<std::uint8_t> pool;
        LargestPair largest;
    };
    std::vector<Scratch> scratch(workers);
    // One byte a run, not vector<bool>, whose packed bits would make threads write to the same
    // word.
    std::vector<std::uint8_t> reached(runs, 0);
    runTasks(runs, workers, [&](std::size_t run, unsigned worker) {
        Scratch& own = scratch[worker];
        own.counts.assign(std::size_t{numbers} * numbers, 0);
        own.pool.resize(picks);
        FairRandom random(seed ^ (0xd1b54a32d192ed03ull * (run + 1)));
        std::uint16_t* counts = own.counts.data();
        std::uint8_t* drawn = own.pool.data();
        for (std::uint32_t d = 0; d < draws; ++d) {
            // Numbers taken until `picks` differ, then read from the bits in ascending order: each pair's
            // lower number comes first without comparing them.
            std::uint64_t bits[2] = {0, 0};
            // Repeats are redrawn, so this ends only if `picks` is at most `numbers`; the two
            // words hold numbers up to 127.
            for (unsigned taken = 0; taken < picks;) {
                const std::uint32_t x = random.below(numbers);
                const std::uint64_t bit = std::uint64_t{1} << (x & 63);
                if (!(bits[x >> 6] & bit)) {
                    bits[x >> 6] |= bit;
                    ++taken;
                }
            }
            unsigned at = 0;
            for (unsigned w = 0; w < 2; ++w)
                for (std::uint64_t b = bits[w]; b; b &= b - 1)
                    drawn[at++] = static_cast<std::uint8_t>(64 * w + static_cast<unsigned>(std::countr_zero(b)));
            for (unsigned a = 0; a + 1 < picks; ++a) {
                // Only cells above the diagonal are filled, the ones largestOf reads: with 49
                // numbers, 3 and 7 raise cell 3 * 49 + 7 = 154.
                std::uint16_t* row = counts + std::size_t{drawn[a]} * numbers;
                for (unsigned b = a + 1; b < picks; ++b)
                    ++row[drawn[b]];
            }
        }
        largestOf(counts, numbers, own.largest);
        reached[run] = atLeastAsExtreme(own.largest, observed) ? 1 : 0;
    });
    return std::accumulate(reached.begin(), reached.end(), 0u);
}

} // namespace karvo::analysis
