#pragma once

#include "block_views.h"
#include "check_request.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace karvo::play {

// Compares tickets with a span of draws. Every compare mode comes down to counting the numbers a ticket and
// a draw have in common, each keyed by a group (nothing, the cage, or the position) and counted as a
// multiset. The checker gives every (group, number, n-th occurrence) that some ticket holds one bit;
// a ticket and each draw become bit masks, and the hits of a pair are the bits of the masks' AND.
class TicketChecker
{
  public:
    // Tickets checked together against each draw.
    static constexpr std::size_t kGroupSize = 4;

    TicketChecker(const TicketsView& tickets, const GameView& game, const CheckRequest& request);

    std::size_t ticketCount() const { return m_ticketCount; }
    std::size_t drawsCompared() const { return m_draws.size(); }
    // How many records all pairs could give: the size of a result buffer that always suffices.
    std::uint64_t capacity() const { return std::uint64_t{m_ticketCount} * m_draws.size(); }

    // Checks tickets [first, last) (0-based) against every draw compared and writes a record for each pair
    // with at least the minimum hits: in ticket order, within a ticket in draw order, never more than
    // out.size(). Returns the records written.
    std::size_t check(std::size_t first, std::size_t last, std::span<WinnerRecord> out) const;
    std::size_t checkAll(std::span<WinnerRecord> out) const { return check(0, m_ticketCount, out); }

  private:
    // Checks `count` tickets (1 or a whole group) from `first`; out has room for every pair of them.
    std::size_t checkGroup(std::size_t first, std::size_t count, WinnerRecord* out) const;

    std::size_t m_ticketCount = 0;
    DrawSpan m_draws;
    unsigned m_minHits = 0;
    bool m_comparable = false;
    std::size_t m_words = 1;                  // 64-bit words per mask
    std::vector<std::uint64_t> m_ticketMasks; // m_words per ticket
    std::vector<std::uint64_t> m_drawMasks;   // m_words per draw compared
};

// All wins at once (the result of a whole check; grows as the wins come, so no buffer for every possible
// pair is needed).
std::vector<WinnerRecord> checkTickets(const TicketsView& tickets, const GameView& game,
                                       const CheckRequest& request);

} // namespace karvo::play
