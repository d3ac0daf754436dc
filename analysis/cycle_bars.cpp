#include "cycle_bars.h"

#include "set_numbers.h"

#include <algorithm>

namespace karvo::analysis {

namespace {

template <class RowOf>
CycleBars barsOver(RowOf rowOf, const game::SlotRange& slots, unsigned value, std::uint32_t firstRow,
                   std::uint32_t lastRow)
{
    auto holds = [&](std::uint32_t row) {
        const auto numbers = rowOf(row);
        return std::find(numbers.begin() + slots.begin, numbers.begin() + slots.end, value) !=
               numbers.begin() + slots.end;
    };
    CycleBars result;
    result.bars.push_back(0);
    std::uint32_t row = firstRow;
    if (holds(firstRow)) {
        result.bars[0] = 1;
        result.foundInFirstRow = true;
        ++row;
    }
    for (; row <= lastRow && result.bars.size() <= kMaxClosedBars; ++row) {
        if (holds(row))
            result.bars.push_back(1);
        else
            ++result.bars.back();
    }
    return result;
}

} // namespace

CycleBars cycleBars(const game::GameBlock& game, const RankHistory& history, CycleGraph graph,
                    std::size_t set, unsigned value, const DrawRange& range)
{
    if (game.empty())
        return CycleBars{{0}, false};
    const game::SlotRange slots = setNumbers(game.header(), set).slotRange;
    const DrawSpan span = drawSpan(game, range);
    if (span.empty())
        return CycleBars{{0}, false};
    if (graph == CycleGraph::drawNumber)
        return barsOver([&](std::uint32_t d) { return game.numbers(DrawSpan::index(d)); }, slots, value,
                        span.first, span.last);
    const std::uint32_t lastRow = span.last > 1 ? span.last - 1 : span.last;
    if (graph == CycleGraph::hotRank)
        return barsOver([&](std::uint32_t d) { return history.hotRow(d); }, slots, value, span.first,
                        lastRow);
    return barsOver([&](std::uint32_t d) { return history.coldRow(d); }, slots, value, span.first, lastRow);
}

} // namespace karvo::analysis
