#pragma once

#include "game/game_header.h"
#include "ticket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvo::play {

// The single-ticket editor's view of a game: how many positions a ticket typed in by hand has, and which
// numbers each position takes.

inline constexpr unsigned kMostPositions = 12;

// maxPlay of the first set plus maxPlay of every later set drawn from a higher cage than the set before it;
// never more than twelve.
unsigned positionCount(const game::GameHeader& game);

// The numbers one position takes: the range of the set of the cage it belongs to.
struct PositionRange
{
    unsigned cage = 1;
    unsigned low = 1;
    unsigned high = 1;
};

// One range per position, in position order: the first set's maxPlay positions belong to cage 1, the next
// set's (drawn from a higher cage) to that cage, and so on.
std::vector<PositionRange> positionRanges(const game::GameHeader& game);

// The lowest count a ticket typed in by hand may have: all positions with several cages, else minPlay of the
// first set (never above the positions, never below 1).
unsigned lowestCount(const game::GameHeader& game);

// The numbers of a ticket as the editor shows them: the ticket's numbers in position order, then each
// remaining position's lowest number.
std::vector<unsigned> positionValues(const Ticket& ticket, const std::vector<PositionRange>& ranges,
                                     unsigned cageCount);

// The 13-byte request the companion library adds a ticket from: the count, then the position values.
using TicketRequest = std::array<std::uint8_t, 13>;
TicketRequest ticketRequest(unsigned count, std::span<const unsigned> positions);

// A short line per cage, for games of several cages: its positions and the numbers they take.
std::string cageLegend(const std::vector<PositionRange>& ranges);

} // namespace karvo::play
