#pragma once

#include "combination_table.h"
#include "draw_range.h"
#include "game/game_block.h"

#include <cstddef>
#include <cstdint>

namespace karvo::analysis {

// The combination search by tallies: every pair and triple gets a counter.
// Games with few numbers and few slots (three or four cages of digits) tally the draws of the span by the
// numbers they hold, slot by slot, and each distinct draw then adds its pairs and triples, so the work grows
// with the draws only once; other games of up to 100 numbers add each draw's pairs and triples.

// How many kinds of draw the tally tells apart for `numbers` numbers in `slots` positions; 0 when the tally
// does not fit (too many numbers or kinds).
std::size_t tallyKinds(unsigned slots, unsigned numbers);

// Whether the tally can be used at all for `numbers` numbers in `slots` positions.
bool tallyFits(unsigned slots, unsigned numbers);

// Whether the tally is expected to be quicker than the bitsets for a span of `draws` draws.
bool tallyIsQuicker(unsigned slots, unsigned numbers, std::uint32_t draws);

// The search of findCombinations by the tally; only when tallyFits(slots, high - low + 1).
CombinationSearch findByTally(const game::GameBlock& game, DrawSpan span, unsigned slots, unsigned low,
                              unsigned high, ResultTable table);

} // namespace karvo::analysis
