#pragma once

// Tickets as the prize counts read them, and one ticket's outcome in one draw: the main and extra numbers
// matched (pick-N: the digits in order, in any order), the tier it is paid and what it pays.

#include "block_views.h"
#include "prize_payer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace karvo::play {

// A ticket's numbers of each cage as masks of the cage's numbers (number - low), 128 bits each.
using DrumMask = std::array<std::uint64_t, 2>;
struct WorthTicket
{
    std::vector<DrumMask> drums;
    unsigned played = 0; // distinct numbers of the main cage within its range
};
std::vector<WorthTicket> matchTickets(const TicketsView& tickets, const PrizeShape& shape);

struct DigitTicket
{
    std::vector<int> digits; // by position, counted from the range's low number; -1: none in range
    std::vector<int> sorted;
    unsigned ways = 0; // the orders of its digits (0 when incomplete)
    bool complete = false;
};
std::vector<DigitTicket> digitTickets(const TicketsView& tickets, const PrizeShape& shape);

unsigned sharedCount(const DrumMask& a, const DrumMask& b);
void addNumber(DrumMask& mask, unsigned bit);

// One draw's numbers as the prize counts read them: the main numbers and each cage's extra numbers as
// masks (matches games), or the digits (pick-N).
struct DrawnNumbers
{
    DrumMask main{0, 0};
    std::vector<DrumMask> extra;
    std::vector<int> digits;
};
DrawnNumbers drawnNumbers(const GameView& game, std::size_t drawIndex, const PrizeShape& shape);

struct TicketOutcome
{
    unsigned main = 0;  // pick-N: digits in their place
    unsigned extra = 0;
    bool inOrder = false;  // pick-N
    bool anyOrder = false; // pick-N
    int tier = PrizePayer::kNone;
};
TicketOutcome outcomeOf(const WorthTicket& ticket, const DrawnNumbers& draw, const PrizePayer& payer);
TicketOutcome outcomeOf(const DigitTicket& ticket, const DrawnNumbers& draw, const PrizePayer& payer);

} // namespace karvo::play
