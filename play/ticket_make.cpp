#include "ticket_make.h"

#include "filter_share.h"
#include "ticket_block.h"

#include <boost/math/special_functions/binomial.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

namespace karvo::play {
namespace {

// Tries per ticket before random making gives up (the pools or the run limit leave too few new tickets).
constexpr unsigned kTicketTries = 10000;

unsigned clampCages(unsigned cageCount)
{
    return std::clamp(cageCount, 1u, kMaxCages);
}

// The numbers a ticket can hold besides the separators of its cages.
unsigned recordCapacity(unsigned cages)
{
    return static_cast<unsigned>(kEntryCount) - (cages - 1);
}

unsigned longestRun(const std::vector<std::uint8_t>& sorted)
{
    unsigned longest = sorted.empty() ? 0 : 1;
    unsigned run = 1;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        run = sorted[i] == sorted[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::set<TicketKey> existingKeys(std::span<const std::uint8_t> block, unsigned cages)
{
    std::set<TicketKey> keys;
    for (std::size_t i = 0; i < storedTicketCount(block); ++i)
        keys.insert(ticketKey(ticketAt(block, i), cages));
    return keys;
}

void appendRecord(std::span<std::uint8_t> block, const Ticket& ticket)
{
    const std::size_t count = storedTicketCount(block);
    storeTicket(block, count, ticket);
    storeTicketCount(block, static_cast<std::uint16_t>(count + 1));
}

std::size_t freeRecords(std::span<const std::uint8_t> block)
{
    const std::size_t room = std::min(recordRoom(block), kMaxTickets);
    const std::size_t count = storedTicketCount(block);
    return room > count ? room - count : 0;
}

Failure invalidTicket(const char* format, unsigned a, unsigned b = 0, unsigned c = 0, unsigned d = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return Failure{"Invalid Ticket", text};
}

double possibleOf(const std::vector<std::uint8_t>& pool, unsigned size)
{
    return size > pool.size() ? 0.0
                              : boost::math::binomial_coefficient<double>(static_cast<unsigned>(pool.size()), size);
}

} // namespace

std::vector<std::uint8_t> distinctPool(const BucketCage& pool)
{
    std::vector<std::uint8_t> numbers;
    const unsigned count = std::min<unsigned>(pool.count, kPoolPlaces);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint8_t n = pool.numbers[i];
        if (n <= game::kHighestNumber && std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            numbers.push_back(n);
    }
    return numbers;
}

const game::SetRecord* setOfCage(const game::GameHeader& game, unsigned cage)
{
    for (std::size_t s = 0; s < game::setsInUse(game); ++s)
        if (game.sets[s].cageNumber == cage)
            return &game.sets[s];
    return nullptr;
}

std::vector<unsigned> cageShares(const game::GameHeader& game, unsigned numbers, unsigned cageCount,
                                 const std::vector<unsigned>& available)
{
    const unsigned cages = clampCages(cageCount);
    std::vector<unsigned> shares(cages, 0);
    auto offered = [&](unsigned k) { return k < available.size() ? available[k] : 0u; };
    unsigned budget = std::min(numbers, recordCapacity(cages));
    if (cages == 1) {
        shares[0] = std::min(budget, offered(0));
        return shares;
    }
    std::vector<unsigned> most(cages, 0);
    for (unsigned k = 0; k < cages; ++k) {
        const game::SetRecord* set = setOfCage(game, k + 1);
        most[k] = std::min<unsigned>(set ? set->maxPlay : 0, offered(k));
        shares[k] = std::min<unsigned>({set ? set->minPlay : 0u, most[k], budget});
        budget -= shares[k];
    }
    for (bool placed = true; budget > 0 && placed;) {
        placed = false;
        for (unsigned k = 0; k < cages && budget > 0; ++k)
            if (shares[k] < most[k]) {
                ++shares[k];
                --budget;
                placed = true;
            }
    }
    return shares;
}

std::size_t appendRandomTickets(std::span<std::uint8_t> block, const game::GameHeader& game,
                                const BucketPools& pools, const RandomRequest& request,
                                std::mt19937_64& random)
{
    return appendScreenedTickets(block, game, pools, request, TicketFilters{}, FilterHistory{}, random).appended;
}

RandomOutcome appendScreenedTickets(std::span<std::uint8_t> block, const game::GameHeader& game,
                                    const BucketPools& pools, const RandomRequest& request,
                                    const TicketFilters& filters, const FilterHistory& history,
                                    std::mt19937_64& random)
{
    const unsigned cages = clampCages(request.cageCount);
    std::vector<std::vector<std::uint8_t>> pool(cages);
    std::vector<unsigned> available(cages);
    for (unsigned k = 0; k < cages; ++k) {
        pool[k] = distinctPool(pools[k]);
        available[k] = static_cast<unsigned>(pool[k].size());
    }
    const std::vector<unsigned> shares = cageShares(game, request.numbers, cages, available);
    const unsigned runLimit = std::max(request.runLimit, 1u);
    std::set<TicketKey> keys = existingKeys(block, cages);
    const bool screened = filters.any();

    const std::size_t wanted = std::min<std::size_t>(request.tickets, freeRecords(block));
    RandomOutcome outcome;
    CageNumbers ticketCagesDrawn(cages);
    for (; outcome.appended < wanted; ++outcome.appended) {
        bool found = false;
        for (unsigned attempt = 0; attempt < kTicketTries && !found; ++attempt) {
            bool withinRunLimit = true;
            for (unsigned k = 0; k < cages && withinRunLimit; ++k) {
                // The first shares[k] places of a partial shuffle: a uniform choice without repeats.
                std::vector<std::uint8_t>& numbers = pool[k];
                for (unsigned i = 0; i < shares[k]; ++i) {
                    std::uniform_int_distribution<std::size_t> pick(i, numbers.size() - 1);
                    std::swap(numbers[i], numbers[pick(random)]);
                }
                ticketCagesDrawn[k].assign(numbers.begin(), numbers.begin() + shares[k]);
                std::sort(ticketCagesDrawn[k].begin(), ticketCagesDrawn[k].end());
                withinRunLimit = longestRun(ticketCagesDrawn[k]) <= runLimit;
            }
            if (!withinRunLimit)
                continue;
            if (screened && !passesFilters(filters, history, ticketCagesDrawn[0])) {
                ++outcome.rejected;
                continue;
            }
            const Ticket ticket = makeTicket(ticketCagesDrawn);
            if (keys.insert(ticketKey(ticket, cages)).second) {
                appendRecord(block, ticket);
                found = true;
            }
        }
        if (!found)
            break;
    }
    return outcome;
}

BucketTickets ticketsFromBucket(const game::GameHeader& game, const BucketPools& pools,
                                const RandomRequest& request, const TicketFilters& filters,
                                const FilterHistory& history)
{
    const unsigned cages = clampCages(request.cageCount);
    std::vector<std::vector<std::uint8_t>> pool(cages);
    std::vector<unsigned> available(cages);
    for (unsigned k = 0; k < cages; ++k) {
        pool[k] = distinctPool(pools[k]);
        std::sort(pool[k].begin(), pool[k].end());
        available[k] = static_cast<unsigned>(pool[k].size());
    }
    const std::vector<unsigned> shares = cageShares(game, request.numbers, cages, available);
    // The run limit is one more filter on every cage; the other filters judge cage 1 alone.
    const unsigned runLimit = std::max(request.runLimit, 1u);
    BucketTickets tickets;
    for (unsigned k = 0; k < cages; ++k) {
        TicketFilters judged = k == 0 ? filters : TicketFilters{};
        judged.longestRun = std::min(judged.longestRun.value_or(runLimit), runLimit);
        const KeptShare share = keptShareOf(judged, history, pool[k], shares[k]);
        tickets.count *= share.exact ? static_cast<double>(share.kept) : share.share * possibleOf(pool[k], shares[k]);
        tickets.exact = tickets.exact && share.exact;
    }
    return tickets;
}

std::mt19937_64 seededRandom()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

AddOneOutcome appendOneTicket(std::span<std::uint8_t> block, const game::GameHeader& game,
                              std::span<const std::uint8_t, 13> request, unsigned numbers, unsigned cageCount)
{
    AddOneOutcome outcome;
    const unsigned count = request[0];
    if (count == 0 || count > 12 || count != numbers) {
        outcome.failure = invalidTicket("A ticket takes 1 to 12 numbers; this one has %u.", count);
        return outcome;
    }
    const unsigned cages = clampCages(cageCount);
    CageNumbers byCage(cages);
    unsigned next = 1;
    for (unsigned k = 0; k < cages; ++k) {
        const game::SetRecord* set = setOfCage(game, k + 1);
        const unsigned take = cages == 1 ? count : (set ? set->maxPlay : 0u);
        for (unsigned i = 0; i < take && next <= count; ++i)
            byCage[k].push_back(request[next++]);
    }
    if (next <= count) {
        outcome.failure =
            invalidTicket("The ticket has %u numbers, more than its cages take (%u).", count, next - 1);
        return outcome;
    }
    for (unsigned k = 0; k < cages; ++k) {
        const game::SetRecord* set = setOfCage(game, k + 1);
        const unsigned low = set ? set->lowNumber : 0;
        const unsigned high = set ? set->highNumber : game::kHighestNumber;
        std::vector<std::uint8_t>& cageNumbers = byCage[k];
        for (std::uint8_t n : cageNumbers)
            if (n < low || n > high) {
                outcome.failure =
                    invalidTicket("Number %u is outside the range %u to %u of cage %u.", n, low, high, k + 1);
                return outcome;
            }
        std::sort(cageNumbers.begin(), cageNumbers.end());
        const auto repeated = std::adjacent_find(cageNumbers.begin(), cageNumbers.end());
        if (repeated != cageNumbers.end()) {
            outcome.failure = invalidTicket("Number %u is entered twice in cage %u.", *repeated, k + 1);
            return outcome;
        }
    }
    const Ticket ticket = makeTicket(byCage);
    const TicketKey key = ticketKey(ticket, cages);
    for (std::size_t i = 0; i < storedTicketCount(block); ++i)
        if (ticketKey(ticketAt(block, i), cages) == key) {
            outcome.conflict = i;
            return outcome;
        }
    if (freeRecords(block) == 0) {
        outcome.failure = Failure{"Invalid Ticket", "There is no room for another ticket."};
        return outcome;
    }
    appendRecord(block, ticket);
    outcome.appended = true;
    return outcome;
}

} // namespace karvo::play
