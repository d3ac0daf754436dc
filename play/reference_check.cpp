#include "reference_check.h"

#include <algorithm>
#include <array>

namespace karvo::play {
namespace {

// A few numbers on the stack (a ticket holds at most 17, a draw 20).
struct Numbers
{
    std::array<std::uint8_t, 24> items{};
    std::size_t count = 0;

    Numbers() = default;
    template <class It> Numbers(It first, It last)
    {
        for (; first != last && count < items.size(); ++first)
            items[count++] = *first;
    }
    std::size_t size() const { return count; }
    std::uint8_t operator[](std::size_t i) const { return items[i]; }
    const std::uint8_t* begin() const { return items.data(); }
    const std::uint8_t* end() const { return items.data() + count; }
};

// How many of the ticket's numbers are found among the draw's, each draw number matching once.
unsigned commonCount(const Numbers& ticket, Numbers draw)
{
    unsigned hits = 0;
    for (std::uint8_t n : ticket) {
        std::uint8_t* end = draw.items.data() + draw.count;
        std::uint8_t* found = std::find(draw.items.data(), end, n);
        if (found != end) {
            *found = *(end - 1); // used up
            --draw.count;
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

// A ticket's numbers in position order and by cage, split once.
struct TicketParts
{
    Numbers all;
    std::vector<Numbers> byCage;
};

TicketParts partsOf(const Ticket& ticket, unsigned cages)
{
    const std::vector<std::uint8_t> all = ticketNumbers(ticket, cages);
    TicketParts parts{Numbers(all.begin(), all.end()), {}};
    for (const auto& cage : ticketCages(ticket, cages))
        parts.byCage.emplace_back(cage.begin(), cage.end());
    return parts;
}

unsigned hitsOf(const TicketParts& ticket, const GameView& game, std::size_t drawIndex, unsigned mode)
{
    const unsigned cages = game::cageCount(game.header);
    switch (mode) {
    case kMainNumbers:
        return commonCount(ticket.all, slotsOfSet(game, drawIndex, 0));
    case kWithAlternate:
    case kAnyOrder:
        return commonCount(ticket.all, allSlots(game, drawIndex));
    case kExactOrder: {
        unsigned hits = 0;
        for (std::size_t k = 0; k < ticket.byCage.size(); ++k)
            hits += commonCount(ticket.byCage[k], slotsOfSet(game, drawIndex, cages > 1 ? k : 0));
        return hits;
    }
    case kFrontPairExact:
        return positionsMatching(ticket.all, allSlots(game, drawIndex), {1, 2});
    case kBackPairExact:
        if (cages < 2)
            return positionsMatching(ticket.all, allSlots(game, drawIndex), {1});
        return positionsMatching(ticket.all, allSlots(game, drawIndex), {cages - 1, cages});
    default:
        return 0;
    }
}

} // namespace

unsigned referenceHits(const Ticket& ticket, const GameView& game, std::size_t drawIndex, unsigned mode)
{
    return hitsOf(partsOf(ticket, game::cageCount(game.header)), game, drawIndex, mode);
}

std::vector<WinnerRecord> referenceCheck(const TicketsView& tickets, const GameView& game,
                                         const CheckRequest& request)
{
    std::vector<WinnerRecord> wins;
    if (!isCompareMode(request.compareMode))
        return wins;
    const ComparedDraws draws = comparedDraws(request, game.drawCount);
    const unsigned cages = game::cageCount(game.header);
    for (std::size_t t = 0; t < tickets.count; ++t) {
        const TicketParts ticket = partsOf(tickets.ticket(t), cages);
        for (std::size_t d = draws.first; d < draws.last; ++d) {
            const unsigned hits = hitsOf(ticket, game, d, request.compareMode);
            if (hits >= request.minHits)
                wins.push_back({static_cast<std::uint32_t>(t + 1), static_cast<std::uint32_t>(d + 1), hits});
        }
    }
    return wins;
}

} // namespace karvo::play
