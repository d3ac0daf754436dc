#include "reference_check.h"

#include <algorithm>

namespace karvo::play {
namespace {

using Numbers = std::vector<std::uint8_t>;

// How many of the ticket's numbers are found among the draw's, each draw number matching once.
unsigned commonCount(const Numbers& ticket, Numbers draw)
{
    unsigned hits = 0;
    for (std::uint8_t n : ticket) {
        const auto found = std::find(draw.begin(), draw.end(), n);
        if (found != draw.end()) {
            draw.erase(found);
            ++hits;
        }
    }
    return hits;
}

Numbers slotsOfSet(const GameView& game, std::size_t drawIndex, std::size_t set)
{
    if (set >= game::setsInUse(game.header))
        return {};
    const game::SlotRange slots = game::setSlots(game.header, set);
    const std::uint8_t* numbers = game.numbers(drawIndex);
    return Numbers(numbers + slots.begin, numbers + slots.end);
}

Numbers allSlots(const GameView& game, std::size_t drawIndex)
{
    const std::uint8_t* numbers = game.numbers(drawIndex);
    return Numbers(numbers, numbers + game::usedSlots(game.header));
}

unsigned positionsMatching(const Numbers& ticket, const Numbers& draw,
                           std::initializer_list<unsigned> positions)
{
    unsigned hits = 0;
    for (unsigned p : positions)
        if (p >= 1 && p <= ticket.size() && p <= draw.size() && ticket[p - 1] == draw[p - 1])
            ++hits;
    return hits;
}

} // namespace

unsigned referenceHits(const Ticket& ticket, const GameView& game, std::size_t drawIndex, unsigned mode)
{
    const unsigned cages = game::cageCount(game.header);
    switch (mode) {
    case kMainNumbers:
        return commonCount(ticketNumbers(ticket, cages), slotsOfSet(game, drawIndex, 0));
    case kWithAlternate:
    case kAnyOrder:
        return commonCount(ticketNumbers(ticket, cages), allSlots(game, drawIndex));
    case kExactOrder: {
        const CageNumbers byCage = ticketCages(ticket, cages);
        unsigned hits = 0;
        for (std::size_t k = 0; k < byCage.size(); ++k)
            hits += commonCount(byCage[k], slotsOfSet(game, drawIndex, cages > 1 ? k : 0));
        return hits;
    }
    case kFrontPairExact:
        return positionsMatching(ticketNumbers(ticket, cages), allSlots(game, drawIndex), {1, 2});
    case kBackPairExact:
        if (cages < 2)
            return positionsMatching(ticketNumbers(ticket, cages), allSlots(game, drawIndex), {1});
        return positionsMatching(ticketNumbers(ticket, cages), allSlots(game, drawIndex), {cages - 1, cages});
    default:
        return 0;
    }
}

std::vector<WinnerRecord> referenceCheck(const TicketsView& tickets, const GameView& game,
                                         const CheckRequest& request)
{
    std::vector<WinnerRecord> wins;
    if (!isCompareMode(request.compareMode))
        return wins;
    const DrawSpan draws = comparedDraws(request, game.drawCount);
    for (std::size_t t = 0; t < tickets.count; ++t) {
        const Ticket ticket = tickets.ticket(t);
        for (std::size_t d = draws.first; d < draws.last; ++d) {
            const unsigned hits = referenceHits(ticket, game, d, request.compareMode);
            if (hits >= request.minHits)
                wins.push_back({static_cast<std::uint32_t>(t + 1), static_cast<std::uint32_t>(d + 1), hits});
        }
    }
    return wins;
}

} // namespace karvo::play
