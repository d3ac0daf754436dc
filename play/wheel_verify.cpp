/*
 * Proves a wheel by going through every case: proveWheel marks in a bit table each t-subset that
 * some ticket holds, then walks the m-subsets of the numbers and counts as holes those without a
 * marked t-subset. subsetRank gives a subset its bit, so marking and look-up must rank in the same
 * way.
 */
#include "wheel_verify.h"

#include <bit>

namespace karvo::play {

Status checkGuarantee(const Guarantee& g)
{
    if (g.numbers > kMaxWheelNumbers)
        return Failure{"Wheel", "A wheel takes at most 64 numbers."};
    if (g.hits < 1 || g.hits > g.drawn || g.drawn > g.numbers)
        return Failure{"Wheel", "The guarantee needs 1 <= t <= m <= the count of numbers wheeled."};
    return {};
}

Result<WheelProof> proveWheel(std::span<const NumberMask> tickets, const Guarantee& g, std::size_t holeLimit)
{
    if (const Status valid = checkGuarantee(g); !valid)
        return valid.failure();
    const Binomials& c = binomials();
    const unsigned t = g.hits;
    const unsigned m = g.drawn;
    // C(v, m) * C(m, t) = C(v, t) * C(v - t, m - t), so the bit table below is never the larger part.
    const std::uint64_t subsets = c(g.numbers, m);
    const std::uint64_t perSubset = c(m, t);
    // Dividing keeps this comparison from overflowing, and perSubset is at least 1 because t <= m.
    // With v = 10, m = 4 and t = 3 the work is 210 * 4 = 840 look-ups.
    if (subsets > kMaxProofSteps / perSubset)
        return Failure{"Wheel", "Too many combinations to check."};

    // Every t-subset that some ticket holds.
    const NumberMask all = allNumbers(g.numbers);
    std::vector<std::uint64_t> held((c(g.numbers, t) + 63) / 64, 0);
    for (NumberMask ticket : tickets) {
        // Bits beyond the v numbers are dropped, since the table has room only for subsets of
        // those v.
        ticket &= all;
        if (static_cast<unsigned>(std::popcount(ticket)) < t)
            continue;
        forEachSubset(ticket, t, [&](NumberMask s) {
            const std::uint64_t r = subsetRank(s, c);
            held[r / 64] |= std::uint64_t{1} << (r % 64);
            return true;
        });
    }
    auto isHeld = [&](NumberMask s) {
        const std::uint64_t r = subsetRank(s, c);
        return (held[r / 64] >> (r % 64) & 1) != 0;
    };

    WheelProof proof;
    auto hole = [&](NumberMask s) {
        ++proof.holeCount;
        if (proof.holes.size() < holeLimit)
            proof.holes.push_back(s);
    };
    forEachSubset(all, m, [&](NumberMask drawn) {
        // With m = t the drawn set is its own only t-subset. Otherwise the callback returns false
        // at the first held t-subset, which ends the walk early, and the negation turns that into
        // covered.
        const bool covered =
            m == t ? isHeld(drawn) : !forEachSubset(drawn, t, [&](NumberMask s) { return !isHeld(s); });
        if (!covered)
            hole(drawn);
        return true;
    });
    return proof;
}

} // namespace karvo::play
