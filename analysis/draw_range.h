#pragma once

#include "game/game_block.h"

#include <cstdint>

namespace karvo::analysis {

// The one range of draws every statistic is computed over. Draws are numbered from 1 (the oldest).
struct DrawRange
{
    std::int32_t lastDraw = 0;
    std::int32_t rangeSize = 0;
    std::int32_t minimumSize = 0; // smallest size the Range Selector lets the user give; read by nothing else

    std::int32_t firstDraw() const { return lastDraw - rangeSize + 1; }

    friend bool operator==(const DrawRange&, const DrawRange&) = default;
};

// The range after the draws of a game were (re)loaded: the newest 100 draws at most, minimum at most 25.
DrawRange defaultRange(std::uint32_t drawCount);

// Keeps a range inside the draws that exist: 1 <= lastDraw <= drawCount and 1 <= rangeSize <= lastDraw
// (the minimum is left as it is). A game without draws gets the empty range.
DrawRange clampToDraws(DrawRange range, std::uint32_t drawCount);

// The draws a computation reads, first ... last inclusive, by draw number. Empty when last < first.
struct DrawSpan
{
    std::uint32_t first = 1;
    std::uint32_t last = 0;

    bool empty() const { return last < first; }
    std::uint32_t size() const { return empty() ? 0 : last - first + 1; }
    // 0-based index of a draw number in the game block.
    static std::size_t index(std::uint32_t draw) { return draw - 1; }
};

// The number of draw records the block really holds (never more than its bytes allow).
std::uint32_t heldDraws(const game::GameBlock& game);

// The range's draws as they can be read from the block: a range reaching outside the draws held is cut.
DrawSpan drawSpan(const game::GameBlock& game, const DrawRange& range);
DrawSpan drawSpan(const game::GameBlock& game, std::int64_t firstDraw, std::int64_t lastDraw);

// The Range Selector's corrections when one of its spin buttons notified. The values are those read from
// the three spin buttons; the result is what the selector shows and stores.
enum class RangeSpin
{
    size,    // 311
    minimum, // 312
    last,    // 314
};

struct RangeCorrection
{
    DrawRange range;
    bool beep = false; // a typed value was out of its limits and has been set back
};

// The lowest value the last draw and the minimum may take: 10, or the draw count when the game has fewer.
std::int32_t lowestSelectable(std::uint32_t drawCount);
RangeCorrection correctRange(DrawRange spinValues, RangeSpin changed, std::uint32_t drawCount);

// Limits of the size spin button for a range: min(minimumSize, lastDraw) ... lastDraw.
struct SpinLimits
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
};
SpinLimits sizeLimits(const DrawRange& range);

} // namespace karvo::analysis
