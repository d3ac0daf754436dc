/*
 * Measures how many rows pass from one appearance of a value to the next. cycleBars picks what a
 * row is (a draw, or a row of the hot or cold history) and barsOver does the counting over any of
 * them. buildCycleBars supplies the history when the caller has none, lengthening it until the
 * bars are final.
 */
#include "cycle_bars.h"

#include "set_numbers.h"

#include <algorithm>

namespace karvo::analysis {

namespace {

template <class RowOf>
CycleBars barsOver(RowOf rowOf, const game::SlotRange& slots, unsigned value, std::uint32_t firstRow,
                   std::uint32_t lastRow)
{
    // Looks only at the slots of the chosen set. The row is kept in a local so that both iterators
    // belong to the same object even when rowOf returns by value.
    auto holds = [&](std::uint32_t row) {
        const auto numbers = rowOf(row);
        return std::find(numbers.begin() + slots.begin, numbers.begin() + slots.end, value) !=
               numbers.begin() + slots.end;
    };
    CycleBars result;
    result.bars.push_back(0);
    std::uint32_t row = firstRow;
    // The first row is read before any comparison with lastRow, so it must exist. With the value
    // in rows 3 and 5 of rows 1 to 6, the bars become 2, 2, 2.
    if (holds(firstRow)) {
        result.bars[0] = 1;
        result.foundInFirstRow = true;
        ++row;
    }
    // The loop ends as soon as bar 401 is pushed, so that bar then stays at 1 even if rows remain.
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

Result<CycleBars> buildCycleBars(const game::GameBlock& game, CycleGraph graph, std::size_t set,
                                 unsigned value, const DrawRange& range)
{
    // The draw-number graph never reads the history, so an empty one will do.
    RankHistory history;
    if (graph == CycleGraph::drawNumber)
        return cycleBars(game, history, graph, set, value, range);
    // Rows a few thousand at first, more while the bars need them (a rebuild each time: at most a third more
    // work than the rows finally built).
    for (std::uint32_t rows = 4096;; rows *= 4) {
        if (Status built = history.build(game, range, {0, rows}); !built)
            return built.failure();
        CycleBars bars = cycleBars(game, history, graph, set, value, range);
        // Once the bar limit is passed, further rows could not change the result. Below it, the
        // bars count only when the history is complete; otherwise they are dropped and computed
        // again from four times the rows.
        if (bars.bars.size() > kMaxClosedBars || history.complete())
            return bars;
    }
}

} // namespace karvo::analysis
