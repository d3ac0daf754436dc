#include "ticket_damage.h"

#include "ticket_make.h"

namespace karvo::play {

OutsideNumbers numbersOutsideGame(const TicketBlock& tickets, const game::GameHeader& game, std::size_t most)
{
    OutsideNumbers outside;
    const unsigned cages = std::max(1u, game::cageCount(game));
    for (std::size_t t = 0; t < tickets.ticketCount(); ++t) {
        const CageNumbers numbers = ticketCages(tickets.ticket(t), cages);
        for (unsigned cage = 1; cage <= numbers.size(); ++cage) {
            const game::SetRecord* set = setOfCage(game, cage);
            if (!set)
                continue;
            for (const std::uint8_t n : numbers[cage - 1]) {
                if (n >= set->lowNumber && n <= set->highNumber)
                    continue;
                if (outside.first.size() < most)
                    outside.first.push_back({t + 1, cage, n, set->lowNumber, set->highNumber});
                ++outside.total;
            }
        }
    }
    return outside;
}

std::string outsideNumbersText(const OutsideNumbers& outside)
{
    if (outside.total == 0)
        return {};
    std::string text = "The ticket file holds " + std::to_string(outside.total) +
                       (outside.total == 1 ? " number" : " numbers") +
                       " the game never draws (the file is damaged or made for other rules):";
    for (const OutsideNumber& n : outside.first)
        text += " ticket " + std::to_string(n.ticket) + " holds " + std::to_string(n.number) + " (cage " +
                std::to_string(n.cage) + " draws " + std::to_string(n.low) + " to " + std::to_string(n.high) +
                ");";
    if (outside.total > outside.first.size())
        text += " and " + std::to_string(outside.total - outside.first.size()) + " more;";
    text.back() = '.';
    return text + " Such numbers never win.";
}

} // namespace karvo::play
