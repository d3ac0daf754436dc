#pragma once

// What a backtest strategy is allowed to know: the draws before the one it plays, and the game's rules.

#include "game/game_block.h"
#include "ticket_filter.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace karvo::play {

// A ticket or a draw's main numbers as a NumberSet (ticket_filter.h): their count, the numbers two sets
// have in common, and the numbers in ascending order.
inline unsigned setSize(const NumberSet& set)
{
    return static_cast<unsigned>(std::popcount(set.low) + std::popcount(set.high));
}
inline unsigned commonNumbers(const NumberSet& a, const NumberSet& b)
{
    return static_cast<unsigned>(std::popcount(a.low & b.low) + std::popcount(a.high & b.high));
}
std::vector<std::uint8_t> setNumbers(const NumberSet& set);

// The numbers a backtest plays: set 1's range (the main numbers) and how many of them a draw holds.
struct PlayedNumbers
{
    unsigned low = 0;
    unsigned high = 0;
    unsigned picks = 0;
    unsigned count() const { return high - low + 1; }
};
PlayedNumbers playedNumbers(const game::GameHeader& header);

// One past draw as a strategy sees it: set 1's numbers within its range, in slot order.
struct PastDraw
{
    std::array<std::uint8_t, game::kSlotCount> held{};
    std::uint8_t count = 0;
    std::span<const std::uint8_t> numbers() const { return {held.data(), count}; }
    NumberSet set() const;
};
PastDraw pastDraw(const game::GameBlock& game, const PlayedNumbers& played, std::size_t index);

// Thrown when a strategy asks for a draw it may not see; the walk refuses such a strategy.
struct LookAhead : std::logic_error
{
    using std::logic_error::logic_error;
};

// The draws a strategy sees when it picks the tickets for draw t: draws 0 ... t - 1 and no other. The walk
// hands every draw over only once it has been scored, so the draw being played is not in here to be read.
class History
{
  public:
    History(std::span<const PastDraw> seen, PlayedNumbers played) : m_seen(seen), m_played(played) {}

    std::size_t size() const { return m_seen.size(); }
    const PlayedNumbers& played() const { return m_played; }
    // Draw i (0-based, the oldest first); i must be below size().
    const PastDraw& draw(std::size_t i) const
    {
        if (i >= m_seen.size())
            throw LookAhead("a strategy asked for a draw it has not been shown");
        return m_seen[i];
    }

  private:
    std::span<const PastDraw> m_seen;
    PlayedNumbers m_played;
};

} // namespace karvo::play
