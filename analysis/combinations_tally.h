#pragma once

#include "combination_table.h"
#include "draw_range.h"
#include "game/game_block.h"

#include <cstddef>
#include <cstdint>

namespace karvo::analysis {

// The combination search for games with few numbers and few slots (three or four cages of digits): the
// draws of the span are tallied by the numbers they hold, slot by slot, and each distinct draw then adds its
// pairs and triples to small tables, so the work grows with the draws only once.

// How many kinds of draw the tally tells apart for `numbers` numbers in `slots` positions; 0 when the tally
// does not fit (too many numbers or kinds).
std::size_t tallyKinds(unsigned slots, unsigned numbers);

// Whether the tally is expected to be quicker than the bitsets for a span of `draws` draws.
bool tallyIsQuicker(unsigned slots, unsigned numbers, std::uint32_t draws);

// The search of findCombinations by the tally; only when tallyKinds(slots, high - low + 1) is not 0.
CombinationSearch findByTally(const game::GameBlock& game, DrawSpan span, unsigned slots, unsigned low,
                              unsigned high, ResultTable table);

} // namespace karvo::analysis
