#include "ticket_list.h"

#include <cstdio>

namespace karvo::play {

std::uint64_t listSizeEstimate(std::uint64_t numberTotal, std::uint64_t tickets, const game::GameHeader& game)
{
    if (numberTotal > 0)
        return 7 * numberTotal + 2 * tickets;
    return 7u * game.sets[0].picks + 40;
}

std::string buildListText(const TicketBlock& tickets, unsigned cageCount)
{
    std::string text;
    text.reserve(tickets.ticketCount() * 32);
    char field[16];
    for (std::size_t k = 0; k < tickets.ticketCount(); ++k) {
        std::snprintf(field, sizeof field, "%3u)", static_cast<unsigned>(k + 1));
        text += field;
        const Ticket ticket = tickets.ticket(k);
        const std::size_t used = usedEntries(ticket, cageCount);
        for (std::size_t i = 0; i < used; ++i) {
            if (ticket.entries[i] == kCageSeparator) {
                text += ", ";
                continue;
            }
            std::snprintf(field, sizeof field, "%3u", static_cast<unsigned>(ticket.entries[i]));
            text += field;
        }
        text += '\n';
    }
    return text;
}

} // namespace karvo::play
