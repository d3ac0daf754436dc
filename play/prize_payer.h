#pragma once

// Which tier of a prize table pays a ticket's outcome in a draw, and what it pays: the highest-paying tier
// the outcome reaches (among equals the one listed first), once per ticket and draw.

#include "prize_table.h"

#include "game/game_header.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvo::play {

class PrizePayer
{
  public:
    static constexpr int kNone = -1;
    static constexpr unsigned kMaxCount = 20; // numbers played, main or extra matched

    PrizePayer(PrizeTable table, PrizeShape shape);

    const PrizeTable& table() const { return m_table; }
    const PrizeShape& shape() const { return m_shape; }
    std::size_t tierCount() const { return m_table.tiers.size(); }
    // The tier's chance for the ticket its odds are quoted for, and what it pays one winner (a pool's share).
    double chance(std::size_t tier) const { return m_chances[tier]; }
    double value(std::size_t tier) const { return m_values[tier]; }

    // The tier paid to a ticket that plays `played` main numbers and matches main + extra; kNone.
    int tierFor(unsigned played, unsigned main, unsigned extra) const
    {
        if (played > kMaxCount || main > kMaxCount || extra > kMaxCount)
            return kNone;
        return m_lookup[(played * (kMaxCount + 1) + main) * (kMaxCount + 1) + extra];
    }
    // Pick-N: the digits in order, in any order, and the orders of the ticket's digits.
    int tierForDigits(bool inOrder, bool anyOrder, unsigned ways) const;

    // What a ticket returns per draw on average: one playing these numbers of each cage (matches games), or
    // pick-N digits of these orders. Exact, from the odds.
    double expectedValue(const std::vector<unsigned>& played) const;
    double expectedValueOfDigits(unsigned ways) const;

  private:
    int best(auto&& reaches) const;

    PrizeTable m_table;
    PrizeShape m_shape;
    std::vector<double> m_chances;
    std::vector<double> m_values;
    std::vector<std::int16_t> m_lookup;
};

// A game's prizes as the windows and the command line use them: its prize table when the file beside it
// reads, else its match counts; `refused` says why a damaged table was left aside.
struct GamePrizes
{
    PrizePayer payer;
    std::optional<Failure> refused;
};
// Fails only when the game's shape has no odds (prizeShapeOf).
Result<GamePrizes> gamePrizes(const std::string& gamePath, const game::GameHeader& header);

} // namespace karvo::play
