#pragma once

#include "game/game_header.h"

#include <cstddef>
#include <cstdint>

namespace karvo::analysis {

// A table of ranks has 100 rows: numbers lie in 0 ... 99, so a set has at most 100 of them.
inline constexpr unsigned kTableRows = 100;

// What the statistics of one set read from the header: its numbers lowest ... lowest + count - 1 and its
// slots in a draw record.
struct SetNumbers
{
    unsigned lowest = 0;
    unsigned count = 0; // N: highNumber - lowNumber + 1, at most 100; 0 for a set whose range is empty
    game::SlotRange slotRange;

    unsigned highest() const { return lowest + count - 1; }
    bool holds(unsigned number) const { return number - lowest < count; } // unsigned wrap rejects below
    bool inUse() const { return count != 0; }
};

// The numbers and slots of set `set` (0-based); a set beyond the sets in use has none.
SetNumbers setNumbers(const game::GameHeader& header, std::size_t set);

// How many number positions of each draw the combinations and the totals examine: the sum of picks over
// the first cageCount set records, at most the 20 slots of a draw.
unsigned countedSlots(const game::GameHeader& header);

} // namespace karvo::analysis
