#pragma once

// Lotto designs: "t if m" over a whole game, the m numbers drawn all among the v. The numbers are split into
// as few near-equal groups as still put t of any m drawn numbers together in one of them (pigeonhole: at
// most (m - 1) / (t - 1) groups), and each group is wheeled t if t on its own; the ticket that holds those t
// numbers of its group then matches the draw in t.

#include "base/failure.h"
#include "wheel_search.h"

#include <optional>
#include <string>
#include <vector>

namespace karvo::play {

// A "t if m" wheel with more m-subsets than the search keeps counts for, and few enough for the proof, is built
// as a lotto design instead.
bool wantsLottoDesign(const Guarantee& guarantee, unsigned ticketSize);

// The group sizes for "t if m" over v numbers, largest first, each at least k (fewer groups when the numbers
// are too few for that); one group when t is 1 or 1 group is all m allows.
std::vector<unsigned> lottoGroups(unsigned v, unsigned t, unsigned m, unsigned ticketSize);

struct LottoDesign
{
    std::vector<unsigned> groups;    // the group sizes, numbers taken in order
    std::vector<NumberMask> tickets; // over the v numbers; proven t if m before being handed out
    WheelProof proof;
    bool cancelled = false; // a group's search was stopped by Cancel: its best covering so far was taken
};

// Builds the design from the group coverings (searchWheel on each group, stopping at its lower bound, with
// the options' time shared out by the groups' sizes) and proves it over every m numbers of the v.
Result<LottoDesign> lottoDesign(const Guarantee& guarantee, unsigned ticketSize, const WheelSearchOptions& options,
                                WheelSearchControl* control = nullptr);

// The smallest designs published for 6 of 49 with tickets of 6, t if 6 (t = 2, 3).
std::optional<unsigned> bestKnownLotto(const Guarantee& guarantee, unsigned ticketSize);

// "2 if 6 over 49 numbers: 19 tickets, guarantee verified over all 13,983,816 draws", then the groups, the
// counting bound and the best-known size where there is one.
std::string lottoReportText(std::size_t tickets, const std::vector<unsigned>& groups, const Guarantee& guarantee,
                            unsigned ticketSize);

} // namespace karvo::play
