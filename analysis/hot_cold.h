#pragma once

#include "game/game_block.h"
#include "set_numbers.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace karvo::analysis {

// The counters are 32 bits wide: a number drawn more than 255 times, or a run of more than 255 draws, in
// one range must not wrap.

// One row of the hot table; position 1 is row 0.
struct HotEntry
{
    std::uint16_t number = 0;
    std::uint32_t drawTotal = 0;    // times the number was drawn in the range
    std::uint32_t hotRankTotal = 0; // belongs to the position: times its number came up in the next draw

    friend bool operator==(const HotEntry&, const HotEntry&) = default;
};

// One row of the cold table; position 1 is row 0.
struct ColdEntry
{
    std::uint16_t number = 0;
    std::uint32_t averageSkip = 0;   // belongs to the position while rows move (see rankCold)
    std::uint32_t maximumSkip = 0;   // longest run of range draws without the number
    std::uint32_t lastSkip = 0;      // range draws since the number was last drawn; 0 when in the last draw
    std::uint32_t coldRankTotal = 0; // belongs to the position

    friend bool operator==(const ColdEntry&, const ColdEntry&) = default;
};

using HotTable = std::array<HotEntry, kTableRows>;
using ColdTable = std::array<ColdEntry, kTableRows>;

// A fresh ranking starts from the numbers in ascending order with every figure 0; a continued one adds the
// draws to what the table holds (the table must come from a ranking of the same set).
enum class Ranking
{
    fresh,
    continued,
};

// Ranks the set's numbers by how often they were drawn in draws from ... to (draw numbers): largest total
// first; among equal totals the number that reached the total most recently first, a later slot of one
// draw counting as more recent. Slots holding a number outside the set's range are ignored. A fresh table
// holds lowest + i in row i for all 100 rows; the rows from N on never move. hotRankTotal stays with its
// position.
void rankHot(HotTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
             std::uint32_t toDraw, Ranking ranking);

// Ranks the set's first N rows by how long ago each number was last drawn: oldest first, numbers never
// drawn first in ascending order; among numbers of one draw the later slot stands later. Keeps the skip
// figures (a number repeated within one draw's slots has a gap of 0, not of minus one), and sets
// averageSkip = (to - from + 1) / (count, plus 1 when lastSkip > 0) for the rows whose number was counted
// in this call; averageSkip and coldRankTotal stay with their positions.
void rankCold(ColdTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
              std::uint32_t toDraw, Ranking ranking);

// 1-based position of a number among the set's first N rows; 0 when it is not there.
unsigned hotPosition(const HotTable& table, const SetNumbers& set, unsigned number);
unsigned coldPosition(const ColdTable& table, const SetNumbers& set, unsigned number);

// Fresh rows of the two tables, as both rankings start them.
void resetHot(HotTable& table, const SetNumbers& set);
void resetCold(ColdTable& table, const SetNumbers& set);

} // namespace karvo::analysis
