#pragma once

#include "draw_range.h"
#include "game/game_block.h"
#include "rank_history.h"

#include <cstdint>
#include <vector>

namespace karvo::analysis {

// The three graphs of the Number Cycle window, by their command ids.
enum class CycleGraph
{
    drawNumber = 211, // the draws, value = a number
    hotRank = 212,    // the hot history, value = a hot position
    coldRank = 213,   // the cold history, value = a cold position
};

// At most 400 bars are closed; the bar open then is the last (at most 401 bars).
inline constexpr std::size_t kMaxClosedBars = 400;

struct CycleBars
{
    // Every bar but possibly the first starts with a row holding the value and counts it and the rows
    // without it that follow; the first counts the rows before the first appearance (plus that appearance
    // when it is the first row).
    std::vector<std::uint32_t> bars;
    bool foundInFirstRow = false; // the value is in the first row of the range: its graph marks that cell
};

// The bars of one graph for set `set` (0-based) over the range: the draw-number graph reads draws
// first ... last, the rank graphs the history rows first ... last - 1 (last when the range ends at draw 1).
CycleBars cycleBars(const game::GameBlock& game, const RankHistory& history, CycleGraph graph,
                    std::size_t set, unsigned value, const DrawRange& range);

// The same without a history at hand: the rank graphs build only as much of it as their bars read, the rows
// up to the 401st bar. Fails as RankHistory::build does.
Result<CycleBars> buildCycleBars(const game::GameBlock& game, CycleGraph graph, std::size_t set,
                                 unsigned value, const DrawRange& range);

} // namespace karvo::analysis
