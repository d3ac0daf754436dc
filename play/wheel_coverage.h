#pragma once

// The coverage counts a wheel search keeps up to date: for every m-subset of the v numbers, how many
// tickets hold at least t of it, and the list of the subsets no ticket covers yet. Changing one number of
// one ticket touches only the subsets whose count can change, never all of them.

#include "wheel_subsets.h"
#include "wheel_verify.h"

#include <cstdint>
#include <vector>

namespace karvo::play {

// The most m-subsets a search keeps counts for (22 bytes each and thread).
inline constexpr std::uint64_t kMaxSearchSubsets = 8'000'000;

class WheelCoverage
{
  public:
    // The caller has checked the guarantee and that C(v, m) <= kMaxSearchSubsets.
    WheelCoverage(const Guarantee& guarantee, unsigned ticketSize);

    const std::vector<NumberMask>& tickets() const { return m_tickets; }
    std::size_t uncoveredCount() const { return m_uncovered.size(); }
    NumberMask uncovered(std::size_t i) const { return m_uncoveredMasks[i]; }
    bool isCovered(NumberMask subset) const { return m_count[subsetRank(subset, m_c)] > 0; }
    std::uint64_t subsetCount() const { return m_count.size(); }
    bool isRankCovered(std::uint64_t rank) const { return m_count[rank] > 0; }

    void addTicket(NumberMask ticket);
    // Ticket i removed (the last ticket takes its place).
    void removeTicket(std::size_t i);
    // How many subsets ticket i alone covers: what removing it would uncover.
    std::uint64_t soleCover(std::size_t i) const;

    // The change of the uncovered count if ticket i gave up number `out` (which it holds) for `in`
    // (which it does not), and the change itself.
    long long swapDelta(std::size_t i, unsigned out, unsigned in) const;
    void swap(std::size_t i, unsigned out, unsigned in);

    // Weights for the weighted search: every subset starts at 1; raising adds 1 to each uncovered one, so
    // subsets that stay uncovered count more and more. weightedSwapDelta is swapDelta with weights.
    void enableWeights();
    void raiseUncoveredWeights();
    long long weightedSwapDelta(std::size_t i, unsigned out, unsigned in) const;

    // How many still uncovered subsets holding `in` would reach t numbers of `partial` plus `in`: what
    // adding `in` to a ticket being built would newly cover.
    std::uint64_t gainOfAdding(NumberMask partial, unsigned in) const;

  private:
    template <class Visit> void forEachCovered(NumberMask ticket, Visit&& visit) const;
    template <class Visit>
    void forEachSwapped(NumberMask ticket, unsigned out, unsigned in, Visit&& visit) const;
    void increment(NumberMask subset);
    void decrement(NumberMask subset);

    Guarantee m_g;
    [[maybe_unused]] unsigned m_k;
    NumberMask m_all;
    const Binomials& m_c;
    std::vector<NumberMask> m_tickets;
    std::vector<std::uint16_t> m_count;       // per subset rank: tickets covering it
    std::vector<std::uint32_t> m_position;    // per subset rank: its place in m_uncovered, or kCovered
    std::vector<std::uint32_t> m_uncovered;   // ranks of the uncovered subsets
    std::vector<NumberMask> m_uncoveredMasks; // the same subsets as masks
    std::vector<std::uint32_t> m_weight;      // per subset rank, once enabled
};

} // namespace karvo::play
