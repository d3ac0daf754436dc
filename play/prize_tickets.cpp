#include "prize_tickets.h"

#include "prize_odds.h"

#include <algorithm>
#include <bit>

namespace karvo::play {

unsigned sharedCount(const DrumMask& a, const DrumMask& b)
{
    return static_cast<unsigned>(std::popcount(a[0] & b[0]) + std::popcount(a[1] & b[1]));
}

void addNumber(DrumMask& mask, unsigned bit)
{
    mask[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

std::vector<WorthTicket> matchTickets(const TicketsView& tickets, const PrizeShape& shape)
{
    std::vector<WorthTicket> out;
    const unsigned cages = static_cast<unsigned>(shape.drums.size());
    for (std::size_t i = 0; i < tickets.count; ++i) {
        const CageNumbers numbers = ticketCages(tickets.ticket(i), cages);
        WorthTicket ticket;
        ticket.drums.assign(cages, DrumMask{0, 0});
        for (unsigned c = 0; c < cages; ++c)
            for (std::uint8_t n : numbers[c])
                if (n >= shape.drums[c].low && n <= shape.drums[c].high)
                    addNumber(ticket.drums[c], n - shape.drums[c].low);
        ticket.played = sharedCount(ticket.drums[0], DrumMask{~0ull, ~0ull});
        out.push_back(std::move(ticket));
    }
    return out;
}

std::vector<DigitTicket> digitTickets(const TicketsView& tickets, const PrizeShape& shape)
{
    std::vector<DigitTicket> out;
    const unsigned cages = shape.digits();
    for (std::size_t i = 0; i < tickets.count; ++i) {
        const CageNumbers numbers = ticketCages(tickets.ticket(i), cages);
        DigitTicket ticket;
        ticket.complete = true;
        std::vector<unsigned> digits;
        for (unsigned c = 0; c < cages; ++c) {
            const PrizeDrum& drum = shape.drums[c];
            const bool inRange = numbers[c].size() == 1 && numbers[c][0] >= drum.low && numbers[c][0] <= drum.high;
            ticket.digits.push_back(inRange ? numbers[c][0] - static_cast<int>(drum.low) : -1);
            ticket.complete = ticket.complete && inRange;
            if (inRange)
                digits.push_back(numbers[c][0]);
        }
        ticket.sorted = ticket.digits;
        std::sort(ticket.sorted.begin(), ticket.sorted.end());
        ticket.ways = ticket.complete ? boxWays(digits) : 0;
        out.push_back(std::move(ticket));
    }
    return out;
}

DrawnNumbers drawnNumbers(const GameView& game, std::size_t drawIndex, const PrizeShape& shape)
{
    DrawnNumbers drawn;
    drawn.extra.assign(shape.drums.size(), DrumMask{0, 0});
    const std::uint8_t* numbers = game.numbers(drawIndex);
    const unsigned cages = game::cageCount(game.header);
    for (std::size_t s = 0; s < game::setsInUse(game.header); ++s) {
        const game::SlotRange slots = game::setSlots(game.header, s);
        const std::size_t cage = cages <= 1 ? 0 : std::clamp<std::size_t>(game.header.sets[s].cageNumber, 1, cages) - 1;
        if (cage >= shape.drums.size())
            continue;
        const PrizeDrum& drum = shape.drums[cage];
        for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
            const unsigned n = numbers[slot];
            if (shape.kind == PrizeShapeKind::pickDigits) {
                drawn.digits.push_back(n >= drum.low && n <= drum.high ? static_cast<int>(n - drum.low) : -2);
                continue;
            }
            if (n < drum.low || n > drum.high)
                continue;
            addNumber(s == 0 ? drawn.main : drawn.extra[cage], n - drum.low);
        }
    }
    return drawn;
}

TicketOutcome outcomeOf(const WorthTicket& ticket, const DrawnNumbers& draw, const PrizePayer& payer)
{
    TicketOutcome outcome;
    outcome.main = sharedCount(ticket.drums[0], draw.main);
    for (std::size_t c = 0; c < draw.extra.size() && c < ticket.drums.size(); ++c)
        outcome.extra += sharedCount(ticket.drums[c], draw.extra[c]);
    outcome.tier = payer.tierFor(ticket.played, outcome.main, outcome.extra);
    return outcome;
}

TicketOutcome outcomeOf(const DigitTicket& ticket, const DrawnNumbers& draw, const PrizePayer& payer)
{
    TicketOutcome outcome;
    for (std::size_t p = 0; p < draw.digits.size() && p < ticket.digits.size(); ++p)
        outcome.main += ticket.digits[p] == draw.digits[p];
    if (!ticket.complete || draw.digits.size() != ticket.digits.size())
        return outcome;
    std::vector<int> sorted = draw.digits;
    std::sort(sorted.begin(), sorted.end());
    outcome.inOrder = outcome.main == draw.digits.size();
    outcome.anyOrder = sorted == ticket.sorted;
    outcome.tier = payer.tierForDigits(outcome.inOrder, outcome.anyOrder, ticket.ways);
    return outcome;
}

} // namespace karvo::play
