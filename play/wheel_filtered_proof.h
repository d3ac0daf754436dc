#pragma once

// A wheel's guarantee over the draws that pass ticket filters. Leaving out the tickets the filters turn
// away breaks the plain guarantee; what can still be proved is the guarantee for every draw the same filters
// would let through: whenever such a draw has m of its numbers among the v wheeled ones, one ticket holds
// t of them.

#include "base/failure.h"
#include "ticket.h"
#include "ticket_filter.h"
#include "wheel_verify.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvo::play {

struct FilteredProof
{
    std::uint64_t plainHoles = 0;     // m-subsets of the wheeled numbers no ticket holds t of
    std::uint64_t uncoveredDraws = 0; // draws that pass the filters, have m among the wheeled numbers, and
                                      // meet no ticket in t of them
    std::vector<std::vector<std::uint8_t>> examples; // the first of those draws, numbers ascending
    bool holdsPlainly() const { return plainHoles == 0; }
    bool holds() const { return uncoveredDraws == 0; }
};

// The draws are every `drawSize` numbers of the history's range; `numbers` are the v wheeled numbers
// (ascending) and the tickets masks over them. Only the draws around the plain proof's holes are looked
// at; "Too many draws to check" when they would be more than kMaxProofSteps.
Result<FilteredProof> proveOverPassingDraws(std::span<const NumberMask> tickets, const Guarantee& guarantee,
                                            const std::vector<std::uint8_t>& numbers, unsigned drawSize,
                                            const TicketFilters& filters, const FilterHistory& history,
                                            std::size_t exampleLimit = 10, unsigned threads = 0);

// The tickets of a wheel (records and masks, in the same order) that pass the filters.
struct PassingWheel
{
    std::vector<Ticket> tickets;
    std::vector<NumberMask> masks;
};
PassingWheel passingWheel(const std::vector<Ticket>& tickets, const std::vector<NumberMask>& masks,
                          unsigned cageCount, const TicketFilters& filters, const FilterHistory& history);

// "4 if 4 over the draws that pass: guarantee verified", or what fails.
std::string filteredProofText(const FilteredProof& proof, const Guarantee& guarantee);

} // namespace karvo::play
