/*
 * Derives from a game header how its numbers are drawn and played, and counts the possible draws.
 * prizeShapeOf gathers the sets into one drum per cage, checks them and only then decides whether
 * the game is pick-N; the members of PrizeShape answer from those drums. The counting rests on
 * combinations and saturatingProduct, which stop at the largest 64-bit value instead of wrapping
 * around.
 */
#include "prize_shape.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace karvo::play {

namespace {

std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b)
{
    // Tested by division, since the product itself would already have wrapped; a zero in a is let
    // through to avoid dividing by it.
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

bool isPickDigits(const std::vector<PrizeDrum>& drums, std::size_t sets)
{
    if (drums.size() < 2 || drums.size() != sets)
        return false;
    // With as many sets as cages and one pick in each, the game is pick-N only if the cages also
    // share one range, so that a digit can stand in any place.
    return std::all_of(drums.begin(), drums.end(), [&](const PrizeDrum& drum) {
        const bool onePick = drum.mainPicks + drum.extraPicks == 1 && drum.minPlay == 1 && drum.maxPlay == 1;
        return onePick && drum.low == drums.front().low && drum.high == drums.front().high;
    });
}

} // namespace

bool PrizeShape::hasExtra() const
{
    return kind == PrizeShapeKind::matches &&
           std::any_of(drums.begin(), drums.end(), [](const PrizeDrum& drum) { return drum.extraPicks > 0; });
}

unsigned PrizeShape::standardPlayed() const
{
    if (drums.empty())
        return 0;
    const PrizeDrum& main = drums.front();
    // std::clamp needs its lower bound not above the upper one, hence the max. Drawing 20 with 1
    // to 10 playable gives 10; a 6-number draw with exactly 6 playable gives 6.
    return std::clamp(main.mainPicks, main.minPlay, std::max(main.minPlay, main.maxPlay));
}

bool PrizeShape::bySpots() const
{
    if (kind != PrizeShapeKind::matches || drums.empty())
        return false;
    const PrizeDrum& main = drums.front();
    return main.minPlay != main.maxPlay || standardPlayed() != main.mainPicks;
}

std::uint64_t PrizeShape::drawCount() const
{
    std::uint64_t count = 1;
    for (const PrizeDrum& drum : drums) {
        count = saturatingProduct(count, combinations(drum.size(), drum.mainPicks));
        // The extra numbers come from what the main draw left: 6 of 49 and one bonus ball give
        // 13,983,816 * 43 = 601,304,088. The subtraction relies on prizeShapeOf having refused
        // drums that draw more than they hold.
        count = saturatingProduct(count, combinations(drum.size() - drum.mainPicks, drum.extraPicks));
    }
    return count;
}

std::uint64_t combinations(unsigned n, unsigned r)
{
    if (r > n)
        return 0;
    r = std::min(r, n - r);
    std::uint64_t value = 1;
    for (unsigned i = 0; i < r; ++i) {
        // C(n, i + 1) = C(n, i) * (n - i) / (i + 1), divided before multiplying so that nothing overflows
        // before the result does: (i + 1) / g divides n - i once g = gcd(C(n, i), i + 1) is taken out.
        const std::uint64_t g = std::gcd(value, std::uint64_t{i} + 1);
        // C(49, 3) from C(49, 2) = 1176: g = gcd(1176, 3) = 3, the factor is 47 / 1, and 392 * 47
        // = 18,424.
        const std::uint64_t factor = (n - i) / ((i + 1) / g);
        value /= g;
        if (value > std::numeric_limits<std::uint64_t>::max() / factor)
            return std::numeric_limits<std::uint64_t>::max();
        value *= factor;
    }
    return value;
}

Result<PrizeShape> prizeShapeOf(const game::GameHeader& header)
{
    const std::size_t sets = game::setsInUse(header);
    const unsigned cages = game::cageCount(header);
    PrizeShape shape;
    shape.drums.resize(std::max(cages, 1u));
    std::vector<bool> seen(shape.drums.size(), false);
    for (std::size_t s = 0; s < sets; ++s) {
        const game::SetRecord& set = header.sets[s];
        // Cage numbers count from 1 and are clamped into range, so the index always fits drums.
        // With at most one cage the recorded number is ignored.
        const std::size_t cage = cages <= 1 ? 0 : std::clamp<std::size_t>(set.cageNumber, 1, cages) - 1;
        PrizeDrum& drum = shape.drums[cage];
        if (set.highNumber <= set.lowNumber || set.highNumber > game::kHighestNumber)
            return Failure{"Prize Table", "Set " + std::to_string(s + 1) + " of the game has no valid range."};
        if (!seen[cage]) {
            seen[cage] = true;
            drum.low = set.lowNumber;
            drum.high = set.highNumber;
            drum.minPlay = set.minPlay;
            drum.maxPlay = set.maxPlay;
        } else if (drum.low != set.lowNumber || drum.high != set.highNumber) {
            return Failure{"Prize Table", "The sets drawn from cage " + std::to_string(cage + 1) +
                                              " have different ranges: their odds cannot be computed."};
        }
        // The first set is the main set; the picks of later sets add up as extra, in whichever
        // cage they are drawn from.
        if (s == 0)
            drum.mainPicks = set.picks;
        else
            drum.extraPicks += set.picks;
    }
    for (std::size_t c = 0; c < shape.drums.size(); ++c) {
        const PrizeDrum& drum = shape.drums[c];
        // Also catches a cage that no set draws from, whose range was never filled in.
        if (!seen[c] || drum.mainPicks + drum.extraPicks == 0 ||
            drum.mainPicks + drum.extraPicks > drum.size())
            return Failure{"Prize Table", "Cage " + std::to_string(c + 1) +
                                              " of the game draws no numbers or more numbers than it holds."};
    }
    if (isPickDigits(shape.drums, sets))
        shape.kind = PrizeShapeKind::pickDigits;
    return shape;
}

} // namespace karvo::play
