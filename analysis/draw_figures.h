#pragma once

#include "draw_range.h"
#include "game/game_block.h"

#include <cstdint>

namespace karvo::analysis {

// Totals, average and odd/even figures of one draw, over its first countedSlots() numbers.
// A number is odd when its lowest bit is set; 0 is even.
struct DrawFigures
{
    std::uint32_t total = 0;
    std::uint32_t average = 0; // total / numbers counted, truncated
    std::uint32_t oddTotal = 0;
    std::uint32_t evenTotal = 0;
    std::uint32_t oddCount = 0;
    std::uint32_t evenCount = 0;

    friend bool operator==(const DrawFigures&, const DrawFigures&) = default;
};

// The averages of those figures over the draws of a range; every division is an unsigned integer division
// by the range size.
struct RangeFigures
{
    std::uint32_t averageTotal = 0;
    std::uint32_t averageOfAverages = 0; // sum of the truncated draw averages / range size
    std::uint32_t averageOddTotal = 0;
    std::uint32_t averageEvenTotal = 0;
    std::uint32_t averageOddCount = 0;  // plus 1 when the remainder exceeds 50 (fixed, not half the size)
    std::uint32_t averageEvenCount = 0; // likewise

    friend bool operator==(const RangeFigures&, const RangeFigures&) = default;
};

// Figures of draw number `draw` (1-based); a draw beyond the last is the last draw. A game without draws,
// or one whose counted slots are none, gives zeros.
DrawFigures drawFigures(const game::GameBlock& game, std::uint32_t draw);
RangeFigures rangeFigures(const game::GameBlock& game, const DrawRange& range);

// The quantity average of 146/147: quotient, plus 1 when the remainder is above 50.
std::uint32_t roundedQuantity(std::uint32_t count, std::uint32_t rangeSize);

} // namespace karvo::analysis
