#pragma once

#include "base/failure.h"
#include "draw_range.h"
#include "game/game_block.h"
#include "hot_cold.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace karvo::analysis {

// For every draw after the first of the range, at which hot and at which cold position each of the draw's
// numbers stood in the rankings over the draws before it. Row d belongs to draw d + 1: slot i of row d holds
// the 1-based position of the number in slot i of draw d + 1 (0: no position), each set's slots sorted
// ascending. Rows first ... last - 1 of the range are filled; every other row reads as zeros.
struct HistoryOptions
{
    unsigned threads = 0;                                               // 0: one per core
    std::uint32_t rowLimit = std::numeric_limits<std::uint32_t>::max(); // rows built from the first
    std::uint32_t minChunkRows = 4096; // the fewest rows worth a thread of their own
};

class RankHistory
{
  public:
    using Row = std::span<const std::uint8_t, game::kSlotCount>;

    // Rebuilds both histories for every set of the game over the range, or only its first rows. Fails only
    // when the rows cannot be obtained ("Memory Allocation Error.", the history is then empty).
    Status build(const game::GameBlock& game, const DrawRange& range, const HistoryOptions& options = {});
    void release();

    bool built() const { return m_built; }
    // The filled rows are firstRow() ... endRow() - 1.
    std::uint32_t firstRow() const { return m_first; }
    std::uint32_t endRow() const { return m_end; }
    // Every row of the range is filled (no row limit cut it short).
    bool complete() const { return m_complete; }

    Row hotRow(std::uint32_t draw) const { return row(m_hot.get(), draw); }
    Row coldRow(std::uint32_t draw) const { return row(m_cold.get(), draw); }

  private:
    Row row(const std::uint8_t* rows, std::uint32_t draw) const;

    // The rows of both histories, m_capacity bytes each, kept from build to build. They are never
    // zero-filled: a build writes every row it covers, each on the thread that builds it.
    std::unique_ptr<std::uint8_t[]> m_hot;
    std::unique_ptr<std::uint8_t[]> m_cold;
    std::size_t m_capacity = 0;
    std::uint32_t m_first = 0;
    std::uint32_t m_end = 0;
    bool m_built = false;
    bool m_complete = false;
};

Failure historyMemoryFailure();

// Recounts hotRankTotal and coldRankTotal of all 100 rows of both tables from the set's slots of the filled
// history rows: how often the number standing at each position came up in the next draw.
void countRankHits(HotTable& hot, ColdTable& cold, const RankHistory& history, const game::GameHeader& header,
                   std::size_t set);

} // namespace karvo::analysis
