#pragma once

// What the filter windows and the command line tell the user: the shares in words, the tickets of a set
// that fail, and the plain truth about what a filter does.

#include "filter_share.h"
#include "ticket_block.h"
#include "ticket_filter.h"

#include <string>
#include <vector>

namespace karvo::play {

// Shown wherever filters are: what they can and cannot do for a player.
inline constexpr char kFilterTruth[] =
    "Filters choose which tickets you play, not your chance of winning: every ticket has the same odds. "
    "What they can do is keep you away from combinations many players choose, whose prizes are shared "
    "more often.";

// Its first sentence, where room is short.
inline constexpr char kFilterTruthShort[] =
    "Filters choose which tickets you play, not your chance of winning: every ticket has the same odds.";

// "12.34 %": a share with two decimals ("0.0012 %" below a hundredth of a per cent, so that no kept share
// reads as nothing).
std::string percentText(double share);
// "13,983,816".
std::string countText(std::uint64_t count);

// "These filters keep 10,577,567 of the 13,983,816 tickets of 6 numbers: 75.64 %." or, estimated, "These
// filters keep about 12.34 % of the tickets of 10 numbers (estimated from 1,000,000 random tickets: 12.28 %
// to 12.41 % at 95 %)."
std::string keptShareText(const KeptShare& share, unsigned size);
// "Of the 5,000 recorded draws, 4,321 would have passed (86.42 %): these filters would have thrown away
// 13.58 % of the draws that actually came."
std::string drawsPassingText(const DrawsPassing& passing);
// The names of the filters in a failure mask: "odd, run".
std::string failuresText(unsigned failed);

// A ticket's cage 1 numbers, sorted: what the filters judge.
std::vector<std::uint8_t> judgedNumbers(const Ticket& ticket, unsigned cageCount);

struct FailingTicket
{
    std::size_t index = 0; // 0-based
    unsigned failed = 0;   // mask of bitOf(kind)
};
// The tickets of the set the filters turn away, in set order.
std::vector<FailingTicket> failingTickets(const TicketBlock& tickets, unsigned cageCount,
                                          const TicketFilters& filters, const FilterHistory& history);

// Removes those tickets in one pass; the others keep their order. Returns how many are left.
std::size_t removeFailingTickets(TicketBlock& tickets, const std::vector<FailingTicket>& failing);

} // namespace karvo::play
