#include "ticket_list.h"

#include <array>

namespace karvo::play {
namespace {

// "%3u": the number's digits, right-aligned in at least three places with blanks in front.
void appendThreeWide(std::string& text, unsigned value)
{
    std::array<char, 12> digits{};
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t pad = n; pad < 3; ++pad)
        text += ' ';
    while (n > 0)
        text += digits[--n];
}

} // namespace

std::uint64_t listSizeEstimate(std::uint64_t numberTotal, std::uint64_t tickets, const game::GameHeader& game)
{
    if (numberTotal > 0)
        return 7 * numberTotal + 2 * tickets;
    return 7u * game.sets[0].picks + 40;
}

void appendTicketLine(std::string& text, std::size_t number, const Ticket& ticket, unsigned cageCount)
{
    appendThreeWide(text, static_cast<unsigned>(number));
    text += ')';
    const std::size_t used = usedEntries(ticket, cageCount);
    for (std::size_t i = 0; i < used; ++i) {
        if (ticket.entries[i] == kCageSeparator) {
            text += ", ";
            continue;
        }
        appendThreeWide(text, ticket.entries[i]);
    }
    text += '\n';
}

std::string buildListText(const TicketBlock& tickets, unsigned cageCount)
{
    std::string text;
    text.reserve(tickets.ticketCount() * 32);
    for (std::size_t k = 0; k < tickets.ticketCount(); ++k)
        appendTicketLine(text, k + 1, tickets.ticket(k), cageCount);
    return text;
}

} // namespace karvo::play
