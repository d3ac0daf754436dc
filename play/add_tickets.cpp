/*
 * Decides whether new or altered tickets fit the bucket, the limits and the block's memory.
 * Success is an empty Status, and a refusal carries a message with advice. The checks change
 * nothing; only makeRoom() touches the block.
 */
#include "add_tickets.h"

#include "ticket_list.h"

#include <algorithm>

namespace karvo::play {

Status checkBucket(const BucketState& bucket, const game::GameHeader& game, unsigned numbers)
{
    const unsigned cages = std::min<unsigned>(bucket.cageCount, kPoolCount);
    unsigned held = 0;
    bool everyCageHoldsItsPicks = true;
    for (unsigned k = 0; k < cages; ++k) {
        held += bucket.pools[k].count;
        if (bucket.pools[k].count < game.sets[k].picks)
            everyCageHoldsItsPicks = false;
    }
    // With picks of 5 and 1, cages holding 7 and 0 reach a total of 6 but still fail, as the
    // second is short. A single cage is judged by the total alone.
    if (held < numbers || (cages > 1 && !everyCageHoldsItsPicks))
        return Failure{"Insufficient Numbers In Bucket",
                       "Make sure ALL cages contain enough numbers to create tickets."};
    return {};
}

Status checkTextSize(const TicketBlock& tickets, const game::GameHeader& game, unsigned count,
                     unsigned numbers)
{
    // Widened before multiplying so that a large request cannot wrap round and pass.
    const std::uint64_t total = tickets.numberTotal() + std::uint64_t{numbers} * count;
    const std::uint64_t ticketTotal = tickets.ticketCount() + std::uint64_t{count};
    if (listSizeEstimate(total, ticketTotal, game) > kTextSizeLimit || ticketTotal > kMaxTickets)
        return Failure{"Too many tickets for this game file.", "Reduce the number of tickets and try again."};
    return {};
}

Status checkAlteredSize(const TicketBlock& tickets, const game::GameHeader& game, std::size_t n,
                        unsigned numbers)
{
    // A ticket number outside the set counts as having no numbers yet.
    const unsigned old = n >= 1 && n <= tickets.ticketCount() ? tickets.ticket(n - 1).numberCount : 0u;
    if (numbers <= old)
        return {};
    // The old numbers leave the total first: 100 with a ticket going from 5 to 8 becomes 103.
    const std::uint64_t total = tickets.numberTotal() - old + numbers;
    if (listSizeEstimate(total, tickets.ticketCount(), game) > kTextSizeLimit)
        return Failure{"Too many tickets for this game file.", "Reduce the number of tickets and try again."};
    return {};
}

Status makeRoom(TicketBlock& tickets, unsigned count)
{
    const std::size_t needed = roomFor(tickets.headerSize(), tickets.ticketCount(), count);
    if (tickets.capacity() < needed)
        return tickets.grow(needed);
    return {};
}

} // namespace karvo::play
