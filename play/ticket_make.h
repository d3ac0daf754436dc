#pragma once

#include "base/failure.h"
#include "bucket.h"
#include "game/game_header.h"
#include "ticket.h"
#include "ticket_filter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>

namespace karvo::play {

// The set a cage's numbers belong to: the first set in use drawn from that cage (1-based), if any.
const game::SetRecord* setOfCage(const game::GameHeader& game, unsigned cage);

// A pool's numbers in insertion order, each once, game numbers only.
std::vector<std::uint8_t> distinctPool(const BucketCage& pool);

struct RandomRequest
{
    unsigned tickets = 0; // T
    unsigned numbers = 0; // N per ticket
    unsigned cageCount = 1;
    unsigned runLimit = 0; // S: the longest run of consecutive numbers a cage may hold
};

// How many of a ticket's numbers each cage gets. One cage: all of them. Several cages: each cage first its
// set's minPlay, then the rest one at a time to cages 1, 2, ... in turn, each up to its maxPlay; never more
// than a cage's pool offers or the record holds.
std::vector<unsigned> cageShares(const game::GameHeader& game, unsigned numbers, unsigned cageCount,
                                 const std::vector<unsigned>& available);

// Appends up to T random tickets to the ticket block (its records end where the block's room ends).
// Each cage's numbers are drawn uniformly from its pool and sorted; no run of consecutive numbers within a
// cage is longer than S; a ticket equal to one already in the set is drawn again. When a ticket cannot be
// found within a bounded number of tries, fewer tickets are appended. Returns how many were appended.
std::size_t appendRandomTickets(std::span<std::uint8_t> block, const game::GameHeader& game,
                                const BucketPools& pools, const RandomRequest& request,
                                std::mt19937_64& random);
// The same, taking only tickets whose cage 1 numbers pass the filters; counts the candidates they turned
// away.
struct RandomOutcome
{
    std::size_t appended = 0;
    std::uint64_t rejected = 0;
};
RandomOutcome appendScreenedTickets(std::span<std::uint8_t> block, const game::GameHeader& game,
                                    const BucketPools& pools, const RandomRequest& request,
                                    const TicketFilters& filters, const FilterHistory& history,
                                    std::mt19937_64& random);

// How many different tickets the Bucket's pools can make for the request within its run limit that pass the
// filters: counted, or estimated when a pool offers too many to count.
struct BucketTickets
{
    double count = 1;
    bool exact = true;
};
BucketTickets ticketsFromBucket(const game::GameHeader& game, const BucketPools& pools,
                                const RandomRequest& request, const TicketFilters& filters,
                                const FilterHistory& history);

// A generator seeded from the system's entropy source.
std::mt19937_64 seededRandom();

struct AddOneOutcome
{
    bool appended = false;
    std::optional<std::size_t> conflict; // index of the existing ticket with the same numbers
    std::optional<Failure> failure;      // a number the ticket cannot take (no conflict then)
};

// The ticket of a 13-byte request (the count, then up to 12 numbers in position order). One cage: all to
// cage 1; several: the first maxPlay of set 1 to cage 1, the next maxPlay of set 2 to cage 2, and so on;
// sorted within each cage. Appended as the last record unless it equals an existing ticket (the conflict)
// or a number repeats within its cage or lies outside its cage's range.
AddOneOutcome appendOneTicket(std::span<std::uint8_t> block, const game::GameHeader& game,
                              std::span<const std::uint8_t, 13> request, unsigned numbers,
                              unsigned cageCount);

} // namespace karvo::play
