#pragma once

// The share of all possible tickets that a set of filters keeps: counted exactly while the tickets can be
// walked one by one, estimated from random tickets beyond that.

#include "ticket_filter.h"

#include <cstdint>
#include <span>

namespace karvo::play {

// The most tickets counted one by one (C(49, 6) is 13,983,816; C(59, 6) is 45,057,474).
inline constexpr double kMaxExactTickets = 50'000'000;
// Random tickets drawn for an estimate; the same seed every time, so that a share does not move by chance
// between two looks at the same limits.
inline constexpr std::uint64_t kShareSamples = 1'000'000;

struct KeptShare
{
    double share = 0;              // kept / considered
    bool exact = true;             // counted over every ticket, or estimated from kShareSamples random ones
    std::uint64_t kept = 0;        // tickets (or samples) that pass
    std::uint64_t considered = 0;  // every possible ticket, or the samples
    double low = 0;                // the 95 % interval of an estimate (Wilson's); the share itself when exact
    double high = 0;
};

// Every ticket of `size` numbers from the history's range, judged by the filters; work shared over
// `threads` threads (0: every core). A size the range cannot hold keeps nothing of nothing.
KeptShare keptShare(const TicketFilters& filters, const FilterHistory& history, unsigned size,
                    unsigned threads = 0);

// The same over tickets made of the candidate numbers only (sorted, each once, within 0 ... 99): the tickets a
// pool of the Bucket can make.
KeptShare keptShareOf(const TicketFilters& filters, const FilterHistory& history,
                      std::span<const std::uint8_t> candidates, unsigned size, unsigned threads = 0);

// The count of possible tickets: C(range, size), as a double (it can pass 64 bits).
double possibleTickets(const FilterHistory& history, unsigned size);

} // namespace karvo::play
