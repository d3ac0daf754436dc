#pragma once

// Exact chances of a ticket's outcome in one draw, from the game's shape alone.

#include "prize_shape.h"

#include <cstdint>
#include <vector>

namespace karvo::play {

// chance[main][extra]: the chance that a ticket matches exactly `main` numbers of the main set and `extra`
// of the extra set. `played` holds how many distinct numbers of each cage's range the ticket plays.
// One drum: hypergeometric; a bonus ball from the same drum: the bonus drawn from the numbers left, so it
// can only match the ticket's numbers the main draw missed; several drums: the product of their chances.
using MatchChances = std::vector<std::vector<double>>;
MatchChances matchChances(const PrizeShape& shape, const std::vector<unsigned>& played);

// What a standard ticket plays of each cage: the main cage the standard count, a later cage its draw within
// its play limits.
std::vector<unsigned> standardPlayedCounts(const PrizeShape& shape, unsigned mainPlayed);

// The chance of m hits when `sample` numbers are drawn from `population`, `marked` of them marked.
double hypergeometricChance(unsigned population, unsigned marked, unsigned sample, unsigned hits);

// Pick-N: the orders the digits of a ticket can be drawn in (N! over the repeats' factorials): 6 for three
// different digits, 3 with one repeated, 1 for a triple.
unsigned boxWays(const std::vector<unsigned>& digits);
// Every ways count a box of `digits` digits can have, largest first (pick-3: 6, 3, 1).
std::vector<unsigned> possibleBoxWays(unsigned digits);
// The chance of the digits in order: 1 / R^N; in any order: ways / R^N.
double straightChance(const PrizeShape& shape);
double boxChance(const PrizeShape& shape, unsigned ways);

} // namespace karvo::play
