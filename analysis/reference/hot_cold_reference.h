#pragma once

#include "analysis/draw_range.h"
#include "analysis/hot_cold.h"

#include <array>
#include <vector>

namespace karvo::analysis::reference {

// Plain versions of the hot/cold rankings and the rank history, written straight from their definitions:
// rows found by searching and moved one by one, the history built draw by draw through the rankings in
// continued mode. Used by tests and benchmarks to check the fast versions.
void rankHot(HotTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
             std::uint32_t toDraw, Ranking ranking);
void rankCold(ColdTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
              std::uint32_t toDraw, Ranking ranking);

// Both histories with one row per draw number 0 ... drawCount, zero where not filled.
struct History
{
    std::vector<std::array<std::uint8_t, game::kSlotCount>> hot;
    std::vector<std::array<std::uint8_t, game::kSlotCount>> cold;
};

History buildRankHistory(const game::GameBlock& game, const DrawRange& range);
void countRankHits(HotTable& hot, ColdTable& cold, const History& history, const game::GameBlock& game,
                   std::size_t set, const DrawRange& range);

} // namespace karvo::analysis::reference
