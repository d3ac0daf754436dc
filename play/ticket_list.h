#pragma once

#include "game/game_header.h"
#include "ticket_block.h"

#include <cstdint>
#include <string>

namespace karvo::play {

// A ticket set may not grow past 7 * (numbers of all tickets) + 2 * tickets = 63700; the same figure
// estimates the list text's size.
inline constexpr std::uint64_t kTextSizeLimit = 63700;

// The estimate: 7 * number total + 2 * tickets, or 7 * picks of the first set + 40 with no numbers.
std::uint64_t listSizeEstimate(std::uint64_t numberTotal, std::uint64_t tickets,
                               const game::GameHeader& game);

// One line per ticket: "%3u)" of its number, "%3u" per number and ", " for each cage separator, then a
// line feed. The text grows as it is written; the estimate is only a size hint.
std::string buildListText(const TicketBlock& tickets, unsigned cageCount);
// The line of ticket `number` (1-based) appended to the text.
void appendTicketLine(std::string& text, std::size_t number, const Ticket& ticket, unsigned cageCount);

} // namespace karvo::play
