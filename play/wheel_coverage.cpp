#include "wheel_coverage.h"

#include <algorithm>
#include <bit>

namespace karvo::play {
namespace {

constexpr std::uint32_t kCovered = UINT32_MAX;

NumberMask bitOf(unsigned n)
{
    return NumberMask{1} << n;
}

} // namespace

WheelCoverage::WheelCoverage(const Guarantee& guarantee, unsigned ticketSize)
    : m_g(guarantee), m_k(ticketSize), m_all(allNumbers(guarantee.numbers)), m_c(binomials())
{
    const std::uint64_t subsets = m_c(m_g.numbers, m_g.drawn);
    m_count.assign(subsets, 0);
    m_position.resize(subsets);
    m_uncovered.resize(subsets);
    m_uncoveredMasks.reserve(subsets);
    for (std::uint32_t r = 0; r < subsets; ++r) {
        m_position[r] = r;
        m_uncovered[r] = r;
    }
    forEachSubset(m_all, m_g.drawn, [&](NumberMask s) {
        m_uncoveredMasks.push_back(s);
        return true;
    });
    // forEachSubset runs in lexicographic order; the list is indexed by colex rank.
    std::vector<NumberMask> byRank(subsets);
    for (NumberMask s : m_uncoveredMasks)
        byRank[subsetRank(s, m_c)] = s;
    m_uncoveredMasks = std::move(byRank);
}

// Every subset the ticket covers: j >= t of its numbers and m - j of the others.
template <class Visit> void WheelCoverage::forEachCovered(NumberMask ticket, Visit&& visit) const
{
    const unsigned held = static_cast<unsigned>(std::popcount(ticket));
    for (unsigned j = m_g.hits; j <= std::min(held, m_g.drawn); ++j)
        forEachSubset(ticket, j, [&](NumberMask inside) {
            return forEachSubset(m_all & ~ticket, m_g.drawn - j, [&](NumberMask outside) {
                visit(inside | outside);
                return true;
            });
        });
}

// The subsets whose cover by the ticket changes when `out` gives way to `in`: t - 1 of the numbers kept,
// m - t of the numbers the ticket holds neither before nor after, and `out` (lost) or `in` (gained).
template <class Visit>
void WheelCoverage::forEachSwapped(NumberMask ticket, unsigned out, unsigned in, Visit&& visit) const
{
    const NumberMask kept = ticket & ~bitOf(out);
    const NumberMask others = m_all & ~ticket & ~bitOf(in);
    forEachSubset(kept, m_g.hits - 1, [&](NumberMask inside) {
        return forEachSubset(others, m_g.drawn - m_g.hits, [&](NumberMask outside) {
            visit(inside | outside | bitOf(out), inside | outside | bitOf(in));
            return true;
        });
    });
}

void WheelCoverage::increment(NumberMask subset)
{
    const std::uint64_t r = subsetRank(subset, m_c);
    if (m_count[r]++ == 0) {
        // Out of the uncovered list: the last entry takes its place.
        const std::uint32_t place = m_position[r];
        const std::uint32_t last = m_uncovered.back();
        m_uncovered[place] = last;
        m_uncoveredMasks[place] = m_uncoveredMasks.back();
        m_position[last] = place;
        m_uncovered.pop_back();
        m_uncoveredMasks.pop_back();
        m_position[r] = kCovered;
    }
}

void WheelCoverage::decrement(NumberMask subset)
{
    const std::uint64_t r = subsetRank(subset, m_c);
    if (--m_count[r] == 0) {
        m_position[r] = static_cast<std::uint32_t>(m_uncovered.size());
        m_uncovered.push_back(static_cast<std::uint32_t>(r));
        m_uncoveredMasks.push_back(subset);
    }
}

void WheelCoverage::addTicket(NumberMask ticket)
{
    m_tickets.push_back(ticket);
    forEachCovered(ticket, [&](NumberMask s) { increment(s); });
}

void WheelCoverage::removeTicket(std::size_t i)
{
    forEachCovered(m_tickets[i], [&](NumberMask s) { decrement(s); });
    m_tickets[i] = m_tickets.back();
    m_tickets.pop_back();
}

std::uint64_t WheelCoverage::soleCover(std::size_t i) const
{
    std::uint64_t sole = 0;
    forEachCovered(m_tickets[i], [&](NumberMask s) { sole += m_count[subsetRank(s, m_c)] == 1; });
    return sole;
}

long long WheelCoverage::swapDelta(std::size_t i, unsigned out, unsigned in) const
{
    long long delta = 0;
    forEachSwapped(m_tickets[i], out, in, [&](NumberMask lost, NumberMask gained) {
        delta += m_count[subsetRank(lost, m_c)] == 1;
        delta -= m_count[subsetRank(gained, m_c)] == 0;
    });
    return delta;
}

void WheelCoverage::swap(std::size_t i, unsigned out, unsigned in)
{
    // The lost subsets hold `out` and the gained ones `in`: never the same subset.
    forEachSwapped(m_tickets[i], out, in, [&](NumberMask lost, NumberMask gained) {
        increment(gained);
        decrement(lost);
    });
    m_tickets[i] = (m_tickets[i] & ~bitOf(out)) | bitOf(in);
}

void WheelCoverage::enableWeights()
{
    m_weight.assign(m_count.size(), 1);
}

void WheelCoverage::raiseUncoveredWeights()
{
    constexpr std::uint32_t kHalveAbove = 1u << 30;
    bool high = false;
    for (std::uint32_t r : m_uncovered)
        high = ++m_weight[r] > kHalveAbove || high;
    if (high)
        for (std::uint32_t& w : m_weight)
            w = (w + 1) / 2;
}

long long WheelCoverage::weightedSwapDelta(std::size_t i, unsigned out, unsigned in) const
{
    long long delta = 0;
    forEachSwapped(m_tickets[i], out, in, [&](NumberMask lost, NumberMask gained) {
        const std::uint64_t l = subsetRank(lost, m_c);
        const std::uint64_t g = subsetRank(gained, m_c);
        if (m_count[l] == 1)
            delta += m_weight[l];
        if (m_count[g] == 0)
            delta -= m_weight[g];
    });
    return delta;
}

std::uint64_t WheelCoverage::gainOfAdding(NumberMask partial, unsigned in) const
{
    std::uint64_t gain = 0;
    const NumberMask others = m_all & ~partial & ~bitOf(in);
    forEachSubset(partial, m_g.hits - 1, [&](NumberMask inside) {
        return forEachSubset(others, m_g.drawn - m_g.hits, [&](NumberMask outside) {
            gain += m_count[subsetRank(inside | outside | bitOf(in), m_c)] == 0;
            return true;
        });
    });
    return gain;
}

} // namespace karvo::play
