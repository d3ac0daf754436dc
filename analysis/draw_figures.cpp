/*
 * Adds up the numbers of draws, split into odd and even, and averages the sums over a range.
 * figuresOf handles one draw; drawFigures calls it for a single draw and rangeFigures for every
 * draw of the span, so both count the same slots by the same rules.
 */
#include "draw_figures.h"

#include "set_numbers.h"

#include <algorithm>

namespace karvo::analysis {

namespace {

DrawFigures figuresOf(std::span<const std::uint8_t, game::kSlotCount> numbers, unsigned counted)
{
    DrawFigures f;
    for (unsigned i = 0; i < counted; ++i) {
        const std::uint32_t n = numbers[i];
        f.total += n;
        if (n & 1u) {
            f.oddTotal += n;
            ++f.oddCount;
        } else {
            f.evenTotal += n;
            ++f.evenCount;
        }
    }
    // A damaged header may count no slots at all; the average of nothing is 0.
    f.average = counted ? f.total / counted : 0;
    return f;
}

} // namespace

// Over 100 draws a count of 260 gives 3 (remainder 60), but 250 gives 2. With a range of 51 draws
// or fewer the remainder cannot exceed 50, so the result is simply truncated.
std::uint32_t roundedQuantity(std::uint32_t count, std::uint32_t rangeSize)
{
    if (rangeSize == 0)
        return 0;
    return count / rangeSize + (count % rangeSize > 50 ? 1u : 0u);
}

DrawFigures drawFigures(const game::GameBlock& game, std::uint32_t draw)
{
    const std::uint32_t held = heldDraws(game);
    // Must come before the clamp, whose upper limit may not be below 1.
    if (held == 0)
        return {};
    draw = std::clamp<std::uint32_t>(draw, 1, held);
    return figuresOf(game.numbers(DrawSpan::index(draw)), countedSlots(game.header()));
}

RangeFigures rangeFigures(const game::GameBlock& game, const DrawRange& range)
{
    const DrawSpan span = drawSpan(game, range);
    if (span.empty())
        return {};
    const unsigned counted = countedSlots(game.header());
    std::uint32_t totals = 0, averages = 0, oddTotals = 0, evenTotals = 0, odds = 0, evens = 0;
    for (std::uint32_t d = span.first; d <= span.last; ++d) {
        const DrawFigures f = figuresOf(game.numbers(DrawSpan::index(d)), counted);
        totals += f.total;
        averages += f.average;
        oddTotals += f.oddTotal;
        evenTotals += f.evenTotal;
        odds += f.oddCount;
        evens += f.evenCount;
    }
    // Cannot be zero, as the empty span has already returned. Totals of 10 and 13 over two draws
    // average to 23 / 2 = 11.
    const std::uint32_t n = span.size();
    return RangeFigures{totals / n,
                        averages / n,
                        oddTotals / n,
                        evenTotals / n,
                        roundedQuantity(odds, n),
                        roundedQuantity(evens, n)};
}

} // namespace karvo::analysis
