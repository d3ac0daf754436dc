#pragma once

#include "base/failure.h"
#include "draw_range.h"
#include "game/game_block.h"
#include "hot_cold.h"
#include "rank_history.h"

#include <string>
#include <string_view>

namespace karvo::analysis {

// The hot and cold tables of the selected set and the rank history, as the General Statistics window keeps
// them.
class GeneralStatistics
{
  public:
    // What a change of set or range runs: fresh rankings of the set over the range, the rank history of
    // every set, and the rank hits of the set.
    Status recompute(const game::GameBlock& game, std::size_t set, const DrawRange& range);

    const HotTable& hot() const { return m_hot; }
    const ColdTable& cold() const { return m_cold; }
    const RankHistory& history() const { return m_history; }
    HotTable& hot() { return m_hot; }
    ColdTable& cold() { return m_cold; }
    RankHistory& history() { return m_history; }

  private:
    HotTable m_hot{};
    ColdTable m_cold{};
    RankHistory m_history;
};

// The General Statistics list of set `set` (0-based): a heading with the game file's name (without its
// directory), the description, set and cage, the range; then one row per number of the set with its hot
// position, cold position and statistics, "h"/"c" marking the positions that came up in the range's last
// draw and "d" the numbers drawn in it. Lines end in CR LF.
std::string statisticsListText(const game::GameBlock& game, std::string_view gameFileName, std::size_t set,
                               const DrawRange& range, const GeneralStatistics& statistics);

// Recomputes the statistics for the set and range and builds the list from them.
Result<std::string> statisticsList(const game::GameBlock& game, std::string_view gameFileName,
                                   std::size_t set, const DrawRange& range);

} // namespace karvo::analysis
