#pragma once

// How a game's draws meet its tickets when prizes are counted: the drums (cages) the numbers come from,
// how many of each drum's numbers count as the main set and how many as the extra set, and the pick-N
// games whose tickets win on digits in order or in any order.

#include "base/failure.h"
#include "game/game_header.h"

#include <cstdint>
#include <vector>

namespace karvo::play {

// One cage of the game. Its main numbers are drawn first, then its extra numbers from those left (a bonus
// ball from the same drum); a ticket's numbers of this cage are matched against both.
struct PrizeDrum
{
    unsigned low = 0;
    unsigned high = 0;
    unsigned mainPicks = 0;  // drawn for the main set (only the first cage has them)
    unsigned extraPicks = 0; // drawn for the extra set
    unsigned minPlay = 0;    // numbers a ticket plays from this cage
    unsigned maxPlay = 0;
    unsigned size() const { return high - low + 1; }
};

enum class PrizeShapeKind
{
    matches,    // main numbers matched and extra numbers matched
    pickDigits, // one digit per cage: straight (in order) and box (any order)
};

struct PrizeShape
{
    PrizeShapeKind kind = PrizeShapeKind::matches;
    std::vector<PrizeDrum> drums; // cage 1 first
    bool hasExtra() const;
    // The numbers a ticket plays of the main set when it plays the fewest the game allows that still
    // covers the main draw (the game's picks, within its play limits): the ticket the odds are quoted for.
    unsigned standardPlayed() const;
    // Keno-style games let a ticket play fewer numbers than are drawn, or a choice of counts: their prize
    // tiers are per count played ("spots").
    bool bySpots() const;
    unsigned digits() const { return static_cast<unsigned>(drums.size()); } // pick-N only
    // Every possible draw: a product of binomials, saturating at UINT64_MAX.
    std::uint64_t drawCount() const;
};

// The shape of a game as recorded. Refused ("Prize Table") when the sets of one cage do not share one
// range: the odds of such a game are not known here.
Result<PrizeShape> prizeShapeOf(const game::GameHeader& header);

// C(n, r) as a whole number, saturating at UINT64_MAX.
std::uint64_t combinations(unsigned n, unsigned r);

} // namespace karvo::play
