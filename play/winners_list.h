#pragma once

// The readable winners result: one row per win (ticket, draw number and date, the ticket's numbers with
// the matched ones marked, tier, prize), and the list as text with the money totals.

#include "block_views.h"
#include "prize_payer.h"
#include "prize_wins.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace karvo::play {

struct WinnersListRow
{
    std::uint32_t ticket = 0; // 1-based
    std::uint32_t draw = 0;   // 1-based
    std::string date;         // "2026/11/28"
    std::string numbers;      // "3* 12 25*, 7*": matched numbers marked with "*", cages apart
    std::string tier;         // "-" when the win earns nothing
    double prize = 0;
    std::string prizeText; // "50,000.00", "8,000,000.00 (pool share)" or ""
};

// The rows of (ticket, draw) pairs, both 1-based; pairs outside the tickets or draws are left out.
std::vector<WinnersListRow> winnersListRows(const TicketsView& tickets, const GameView& game,
                                            const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                            const PrizePayer& payer);

// The list as text: the heading, a line per row, then the totals (cost, won, net over the draws).
std::string winnersListText(const std::string& heading, const std::vector<WinnersListRow>& rows,
                            const MoneyTotals& totals, bool priced);

} // namespace karvo::play
